// The social network's comment box of Facebook Comments on the entry,
// event and item pages of blogs, podcasts, photoblogs, calendars and
// catalogs, served by PHP's built-in server on a MySQL project: the box
// stands under each entry, pointed at the entry's own address from the
// site's address, with the network's script from the program's widget
// templates (here a stand-in script on the test's own server, which marks
// the boxes it finds as headless Chromium runs the page); a page with the
// setting off neither shows the box nor loads the script.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/headless_chromium.h"
#include "site/core/pages/page_types.h"
#include "tools/tests/back_end_site.h"
#include "tools/tests/entry_posts.h"

namespace vlm {
namespace {

using testing::AnswerTidyErrors;
using testing::BackEndSite;

constexpr const char* kStandIn = "/social_standin.js";

// The shipped widget templates with the network's script address pointed at
// the stand-in.
std::string StandInTemplates() {
  const std::string shipped = testing::ReadFileBytes(VLM_SOURCE_DIR "program-folder/plugins/facebook.ini");
  const size_t src = shipped.find("src=\"https://");
  const size_t end = shipped.find('"', src + 5);
  EXPECT_NE(src, std::string::npos) << "the shipped templates load the network's script";
  return shipped.substr(0, src + 5) + kStandIn + shipped.substr(end);
}

// Marks every box as the network's script would fill it.
constexpr const char* kStandInScript =
    "document.querySelectorAll('.fb-comments').forEach(function (box) {"
    " box.setAttribute('data-standin', 'thread of ' + box.getAttribute('data-href')); });";

struct Kind {
  const char* script;
  const char* entry;  // the query of the first entry's own page
};

class SocialCommentsBox : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<testing::AddedPage> pages = testing::EntryPageRows();
    pages.insert(pages.end(),
                 {{.id = 99, .type = 137, .name = "Plain", .text = {"No box."}},
                  {.id = 110, .type = page_type::kCatalog, .name = "Parts", .text = {"%name%"}},
                  {.id = 111, .type = page_type::kCatalogDetail, .name = "Detail", .text = {"Item %name%"}},
                  {.id = 112, .type = page_type::kCatalogCategories, .name = "Kinds", .text = {"%name%"}}});
    site_ = new BackEndSite(pages,
                            "<ID:91>\r\nFB_COMMENTS=TRUE\r\n</ID:91>\r\n<ID:93>\r\nFB_COMMENTS=TRUE\r\n</ID:93>\r\n"
                            "<ID:95>\r\nFB_COMMENTS=TRUE\r\n</ID:95>\r\n<ID:97>\r\nFB_COMMENTS=TRUE\r\n</ID:97>\r\n"
                            "<ID:110>\r\nFB_COMMENTS=TRUE\r\n</ID:110>\r\n",
                            testing::MariaDbServer::Shared().CreateDatabase());
    site_->SetProgramFile("plugins/facebook.ini", StandInTemplates());
    ASSERT_EQ(site_->Build(), "");
    std::ofstream(site_->Web(kStandIn + 1)) << kStandInScript;
    site_->Serve();
    testing::PostEntries(*site_, site_->Administrator(), {.blogs = {"/en/91_blog.php", "/en/99_blog.php"}},
                         "Truing wheels");
    // The catalog's first view makes its table.
    ASSERT_EQ(site_->Visitor().Get("/en/110_lister.php").status, 200);
    site_->DatabaseRows("INSERT INTO vlm_lister110_items (name) VALUES ('Truing wheels')");
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }

  static BackEndSite* site_;
};
BackEndSite* SocialCommentsBox::site_ = nullptr;

TEST_F(SocialCommentsBox, TheBoxStandsUnderEachEntryWithItsOwnAddress) {
  const Kind kinds[] = {{"en/91_blog.php", "entry=1"},
                        {"en/93_photoblog.php", "entry=1"},
                        {"en/95_podcast.php", "entry=1"},
                        {"en/97_calendar.php", "event=1"},
                        {"en/110_lister.php", "id=1"}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.script);
    const std::string path = "/" + std::string(kind.script) + "?" + kind.entry;
    const std::string page = site_->Visitor().Get(path).body;
    ASSERT_TRUE(Contains(page, "Truing wheels")) << page;
    EXPECT_EQ(AnswerTidyErrors(page), "");
    const std::string address = "https://www.example.com/" + std::string(kind.script) + "?" + kind.entry;
    EXPECT_TRUE(Contains(page, "<div class=\"fb-comments\" data-href=\"" + address + "\"></div>")) << page;
    EXPECT_TRUE(Contains(page, std::string("src=\"") + kStandIn)) << page;
    // The network's script finds the box in a real browser.
    const std::string dom = testing::ChromiumDocument(site_->Url(path)).output;
    EXPECT_TRUE(Contains(dom, "data-standin=\"thread of " + ReplaceAll(address, "&", "&amp;") + "\"")) << dom;
  }
}

TEST_F(SocialCommentsBox, APageWithTheSettingOffNeitherShowsTheBoxNorLoadsTheScript) {
  for (const char* path : {"/en/99_blog.php?entry=1", "/en/99_blog.php", "/en/91_blog.php"}) {
    const std::string page = site_->Visitor().Get(path).body;
    ASSERT_TRUE(Contains(page, "Truing wheels")) << path << ": " << page;
    EXPECT_FALSE(Contains(page, "fb-comments")) << path;
    EXPECT_FALSE(Contains(page, kStandIn)) << path;
  }
  EXPECT_EQ(site_->PhpLintFailures(), "");
}

}  // namespace
}  // namespace vlm
