// The categories of entry pages (blog, photoblog, podcast, calendar and
// guestbook) as their visitors and administrator meet them over PHP's
// built-in server: the administrator names an entry's category and
// sub-category on its own page; with Include Categories in menu the
// categories stand beneath the page's entry in the site menu (with
// Sub-categories their sub-categories beneath them), each leading to the
// page's list of that category; without it the menu stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"
#include "tools/tests/entry_posts.h"

namespace vlm {
namespace {

using testing::AnswerTidyErrors;
using testing::BackEndSite;
using testing::SiteBrowser;

// A page of one kind: its script, how an entry is made there, and where an
// entry's own page is.
struct EntryKind {
  const char* script;
  const char* entryQuery;  // "entry=" or "event="
};

constexpr const char* kBoth = "CATINMENU=TRUE\r\nSUBCATINMENU=TRUE\r\n";

class EntryMenuCategories : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<testing::AddedPage> pages = testing::EntryPageRows();
    pages.insert(pages.end(),
                 {{.id = 98, .type = 144, .name = "Guests", .text = {"Tell us."}},
                  {.id = 99, .type = 137, .name = "Plain", .text = {"No categories in the menu."}},
                  {.id = 101, .type = 137, .name = "Flat", .text = {"Categories without sub-categories."}}});
    site_ = new BackEndSite(
        pages, std::string("<ID:91>\r\n") + kBoth + "</ID:91>\r\n<ID:93>\r\n" + kBoth + "</ID:93>\r\n<ID:95>\r\n" +
                   kBoth + "</ID:95>\r\n<ID:97>\r\n" + kBoth + "</ID:97>\r\n<ID:98>\r\n" + kBoth +
                   "REQUIRE_APPROVAL=FALSE\r\n</ID:98>\r\n<ID:101>\r\nCATINMENU=TRUE\r\n</ID:101>\r\n");
    ASSERT_EQ(site_->Build(), "");
    site_->Serve();
    // Two entries on each page: one on wheels, one on tours.
    for (const char* title : {"Truing wheels", "Coast tour"}) {
      testing::PostEntries(*site_, site_->Administrator(),
                           {.blogs = {"/en/91_blog.php", "/en/99_blog.php", "/en/101_blog.php"}}, title);
      site_->PostForm(site_->Visitor(), kPages[4].script, kPages[4].script + std::string("?action=post"),
                      {{"name", "Ann"}, {"email", "ann@example.com"}, {"content", title}});
    }
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }

  // Names the category of entry Id of Kind as the administrator does on
  // the entry's own page.
  static std::string SetCategory(const SiteBrowser& admin, const EntryKind& kind, int id, const std::string& category,
                                 const std::string& sub) {
    const std::string page = kind.script + ("?" + std::string(kind.entryQuery) + std::to_string(id));
    return site_
        ->PostForm(admin, page, kind.script + ("?action=category&" + std::string(kind.entryQuery) + std::to_string(id)),
                   {{"category", category}, {"subcategory", sub}})
        .body;
  }

  static constexpr EntryKind kPages[] = {{"/en/91_blog.php", "entry="},      {"/en/93_photoblog.php", "entry="},
                                         {"/en/95_podcast.php", "entry="},   {"/en/97_calendar.php", "event="},
                                         {"/en/98_guestbook.php", "entry="}, {"/en/99_blog.php", "entry="},
                                         {"/en/101_blog.php", "entry="}};
  static BackEndSite* site_;
};
BackEndSite* EntryMenuCategories::site_ = nullptr;

TEST_F(EntryMenuCategories, CategoriesStandBeneathThePageInTheMenuOnlyWhenSwitchedOn) {
  SiteBrowser admin = site_->Administrator();
  for (const EntryKind& kind : kPages) {
    SCOPED_TRACE(kind.script);
    const std::string stored = SetCategory(admin, kind, 1, "Repairs", "Wheels");
    EXPECT_TRUE(Contains(stored, "The category is stored.")) << stored;
    SetCategory(admin, kind, 2, "Tours", "");
    // A visitor sees the category on the entry's page but not the form.
    const std::string entry = site_->Visitor().Get(kind.script + ("?" + std::string(kind.entryQuery) + "1")).body;
    EXPECT_TRUE(Contains(entry, "Repairs / Wheels")) << entry;
    EXPECT_FALSE(Contains(entry, "name=\"subcategory\""));

    const std::string page = site_->Visitor().Get(kind.script).body;
    EXPECT_EQ(AnswerTidyErrors(page), "");
    const std::string script = std::string(kind.script).substr(4);
    const size_t list = page.find("entries_menu_categories");
    if (script == "99_blog.php") {
      EXPECT_EQ(list, std::string::npos) << "off by default: " << page;
      continue;
    }
    ASSERT_NE(list, std::string::npos) << page;
    // Beneath the page's own entry of the menu, in the menu's own markup.
    const size_t link = page.rfind(script + "\"", list);
    ASSERT_NE(link, std::string::npos);
    EXPECT_EQ(page.find("</a>", link) + 4, page.find("<ul", link)) << page.substr(link, 400);
    const std::string menu = page.substr(list, page.find(">Tours<", list) - list);
    EXPECT_TRUE(Contains(menu, "href=\"" + script + "?category=Repairs\"")) << menu;
    EXPECT_EQ(Contains(menu, "href=\"" + script + "?category=Repairs&amp;subcategory=Wheels\""),
              script != "101_blog.php")
        << menu;
  }
}

TEST_F(EntryMenuCategories, ACategoryListsItsEntriesOnly) {
  SiteBrowser admin = site_->Administrator();
  for (const EntryKind& kind : {kPages[0], kPages[3], kPages[4]}) {
    SCOPED_TRACE(kind.script);
    SetCategory(admin, kind, 1, "Repairs", "Wheels");
    SetCategory(admin, kind, 2, "Tours", "");
    const std::string month = std::string(kind.entryQuery) == "event=" ? "&view=list&month=2031-05" : "";
    // The page's list, without the sidebar's recent entries.
    const auto listed = [&](const std::string& query) {
      const std::string page = site_->Visitor().Get(kind.script + (query + month)).body;
      const size_t start = page.find("class=\"entries_category\"");
      return start == std::string::npos ? "no list: " + page
                                        : page.substr(start, page.find("_sidebar\"", start) - start);
    };
    const std::string repairs = listed("?category=Repairs");
    EXPECT_TRUE(Contains(repairs, "Truing wheels")) << repairs;
    EXPECT_FALSE(Contains(repairs, "Coast tour")) << repairs;
    EXPECT_FALSE(Contains(listed("?category=Repairs&subcategory=Spokes"), "Truing wheels"));
  }
  // Only the administrator names a category.
  SiteBrowser visitor = site_->Visitor();
  EXPECT_FALSE(Contains(site_
                            ->PostForm(visitor, "/en/91_blog.php?entry=2", "/en/91_blog.php?action=category&entry=2",
                                       {{"category", "Spam"}, {"subcategory", ""}})
                            .body,
                        "The category is stored."));
  EXPECT_FALSE(Contains(visitor.Get("/en/91_blog.php").body, "Spam"));
  EXPECT_EQ(site_->PhpLintFailures(), "");
}

}  // namespace
}  // namespace vlm
