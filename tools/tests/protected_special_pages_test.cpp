// A protected special page is shown only to who logged in: every file the
// build writes for it and for the pages of its group (its scripts, its
// frames, its form handlers) answers an anonymous visitor with the login page
// or a refusal, whatever the request asks for; its data stores answer with
// nothing, and no file of it with its text. The table holds every special
// kind of page, so that a kind added later fails here until it has a row.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"
#include "tools/tests/named_page_types.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using testing::AddedPage;
using testing::BackEndSite;
using testing::HttpAnswer;
using testing::SiteStore;

struct ProtectedKind {
  int id;
  int type;
  const char* name;
  const char* shows;  // the file that shows the page to who may see it
  int view = 0;       // the type of a view page of the kind, added after it
};

// Ids far from the sample's own, so that a number in a file name is the page's.
const ProtectedKind kProtectedKinds[] = {
    {200, page_type::kGuestbook, "guestbook", "200_guestbook.php"},
    {210, page_type::kBlog, "blog", "210_blog.php", page_type::kBlogEntry},
    {220, page_type::kCalendar, "calendar", "220_calendar.php"},
    {230, page_type::kSurvey, "survey", "230_survey.php"},
    {240, page_type::kOnlineEditable, "editable", "240_vlmedit.php"},
    {250, page_type::kPhotoblog, "photoblog", "250_photoblog.php", page_type::kPhotoblogEntry},
    {260, page_type::kPodcast, "podcast", "260_podcast.php", page_type::kBlogEntry},
    {270, page_type::kRequest, "request form", "270.php"},
    {280, page_type::kRequestAlt, "request page", "280.php"},
    {290, page_type::kNewsletter, "newsletter", "290.php"},
    {300, page_type::kSearch, "search", "300.php"},
    {310, page_type::kShop, "shop", "310_lister.php"},
    {320, page_type::kCatalog, "catalog", "320_lister.php"},
};
constexpr int kLoginPage = 400;

// Kinds with a name of their own that are no page to protect.
const std::set<int> kNeverProtected = {
    page_type::kLogin,      // the page the guard sends visitors to
    page_type::kIntro,      // the site's entrance
    page_type::kFooter,     // a part of every page
    page_type::kErrorPage,  // what the server answers for a missing page
};

bool ListsItems(const ProtectedKind& kind) { return kind.type == page_type::kShop || kind.type == page_type::kCatalog; }

std::string SecretOf(const std::string& name) { return "Secret of the " + name; }

// The pages of a kind's group: the page, its companions, its view page.
std::vector<AddedPage> GroupOf(const ProtectedKind& kind) {
  const auto page = [&](int id, int type, const std::string& name, int menuLevel) {
    return AddedPage{.id = id,
                     .type = type,
                     .name = name,
                     .text = {SecretOf(name)},
                     .isProtected = true,
                     .loginPage = kLoginPage,
                     .menuLevel = menuLevel};
  };
  std::vector<AddedPage> pages{page(kind.id, kind.type, kind.name, 0)};
  // Its companions and its view public, as a project keeps them from before
  // they followed their page: the build protects them by the page's login.
  const auto publicPage = [&](int type, const std::string& name, int menuLevel) {
    pages.push_back(page(pages.back().id + 1, type, kind.name + std::string(" ") + name, menuLevel));
    pages.back().isProtected = false;
    pages.back().loginPage = 0;
  };
  // Both lie below the page, as the program adds them.
  for (const PageCompanion& companion : PageCompanionsOf(kind.type)) publicPage(companion.type, companion.name, 2);
  if (kind.view != 0) publicPage(kind.view, "view", 2);
  return pages;
}

std::vector<AddedPage> SitePages() {
  std::vector<AddedPage> pages{{.id = kLoginPage, .type = page_type::kLogin, .name = "Members", .text = {"Log in."}}};
  for (const ProtectedKind& kind : kProtectedKinds)
    for (const AddedPage& page : GroupOf(kind)) pages.push_back(page);
  return pages;
}

// Whether Name holds the number Id on its own ("210.php", "vlmmail_270.php",
// "i_210_blog.php").
bool NamesPage(const std::string& name, int id) {
  const std::string number = std::to_string(id);
  for (size_t at = name.find(number); at != std::string::npos; at = name.find(number, at + 1)) {
    const size_t end = at + number.size();
    if ((at == 0 || !isdigit(static_cast<unsigned char>(name[at - 1]))) &&
        (end == name.size() || !isdigit(static_cast<unsigned char>(name[end]))))
      return true;
  }
  return false;
}

// The site's files that belong to Page or hold its text, as paths of the site.
std::vector<std::string> FilesOfPage(const std::string& web, const AddedPage& page) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(web)) {
    if (!entry.is_regular_file()) continue;
    if (NamesPage(entry.path().filename().string(), page.id) ||
        Contains(testing::ReadFileBytes(entry.path().string()), page.text.front()))
      files.push_back("/" + fs::relative(entry.path(), web).generic_string());
  }
  return files;
}

bool Refused(const HttpAnswer& answer) {
  return (answer.status == 302 && Contains(answer.location, std::to_string(kLoginPage) + ".html")) ||
         answer.status == 403 || answer.status == 404;
}

// What an anonymous visitor may ask of a file: a script also for its feed,
// an entry and an order, read and posted.
std::vector<HttpAnswer> AnonymousAnswers(const testing::SiteBrowser& visitor, const std::string& file) {
  std::vector<HttpAnswer> answers{visitor.Get(file)};
  if (!file.ends_with(".php")) return answers;
  for (const char* query : {"?rss=1", "?entry=1", "?action=order"}) answers.push_back(visitor.Get(file + query));
  answers.push_back(visitor.Post(file + "?action=order", {{"name", "Anonymous"}, {"email", "a@example.com"}}));
  return answers;
}

TEST(ProtectedSpecialPages, TheTableHoldsEverySpecialKindOfPage) {
  std::set<int> covered = kNeverProtected;
  for (const ProtectedKind& kind : kProtectedKinds)
    for (const AddedPage& page : GroupOf(kind)) covered.insert(page.type);
  EXPECT_EQ(testing::NamedPageTypesMissing(covered), "") << "these page types have no row in kProtectedKinds";
}

class ProtectedSpecialPagesIn : public ::testing::TestWithParam<SiteStore> {};

TEST_P(ProtectedSpecialPagesIn, EveryFileOfEveryKindAsksAnonymousVisitorsToLogIn) {
  BackEndSite site(SitePages(), "", testing::DatabaseFor(GetParam()));
  ASSERT_EQ(site.Build(), "");
  site.Serve(GetParam() == SiteStore::kFilesWithoutExtensions);
  auto visitor = site.Visitor();
  auto admin = site.Administrator();
  for (const ProtectedKind& kind : kProtectedKinds) {
    SCOPED_TRACE(kind.name);
    for (const AddedPage& page : GroupOf(kind)) {
      const std::vector<std::string> files = FilesOfPage(site.Web(), page);
      // Without a database the build writes no file of a shop or catalog.
      if (ListsItems(kind) && !site.UsesDatabase()) {
        EXPECT_EQ(files.size(), 0u) << page.name << ": " << files.front();
        continue;
      }
      EXPECT_FALSE(files.empty()) << page.name;
      for (const std::string& file : files) {
        for (const HttpAnswer& anonymous : AnonymousAnswers(visitor, file)) {
          EXPECT_FALSE(Contains(anonymous.body, page.text.front())) << file;
          // A data store stops at its first line; a style sheet holds no text.
          if (file.ends_with(".vlm.php")) {
            EXPECT_EQ(anonymous.body, "") << file;
          } else if (!file.ends_with(".css")) {
            EXPECT_TRUE(Refused(anonymous)) << file << ": " << anonymous.status << " " << anonymous.location;
          }
        }
      }
    }
    if (ListsItems(kind) && !site.UsesDatabase()) continue;
    // Guarding the frame keeps the page whole for who may see it; a shop's
    // and a catalog's text stands with each item (the shop's own test).
    const HttpAnswer shown = admin.Get("/en/" + std::string(kind.shows));
    EXPECT_EQ(shown.status, 200) << kind.shows;
    if (!ListsItems(kind)) {
      EXPECT_TRUE(Contains(shown.body, SecretOf(kind.name))) << kind.shows << shown.body;
    }
  }
  EXPECT_EQ(site.PhpLintFailures(), "");
}

INSTANTIATE_TEST_SUITE_P(Php, ProtectedSpecialPagesIn, testing::kEverySiteStore, testing::SiteStoreName);

}  // namespace
}  // namespace vlm
