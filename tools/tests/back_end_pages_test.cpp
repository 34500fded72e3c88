// The special pages of a built site as visitors and the administrator use
// them over PHP's built-in server: each page answers inside the site's
// template, takes its posts with a CSRF token only, keeps them, and lets the
// administration approve and delete them. Every case runs with Debian's PHP
// extensions and with php -n (no mbstring, no gd) on flat files, and on a
// project that keeps its data in a MySQL database of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/core/text/search/text_search.h"

#include "platform/testing/command_output.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::AnswerTidyErrors;
using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::FormFields;
using testing::HttpAnswer;

// The sample with one page of each kind in its English folder.
std::vector<AddedPage> OneOfEachSpecialPage() {
  return {
      {.id = 90, .type = 144, .name = "Guests", .text = {"Tell us about your ride."}},
      {.id = 91, .type = 137, .name = "News", .text = {"Talk: %IF(%COMMENTS% > 0,has,none)%"}},
      {.id = 92, .type = 136, .name = "Events", .text = {"Our dates."}},
      {.id = 93, .type = 147, .name = "Poll", .text = {"%QUESTION_OBJECT(Which wheel size?|26 inch|28 inch)%"}},
      {.id = 94, .type = 20, .name = "Notes", .text = {"Notes of the workshop."}},
  };
}

constexpr const char* kApprovalSettings =
    "<ID:90>\r\nREQUIRE_APPROVAL=FALSE\r\n</ID:90>\r\n<ID:91>\r\nREQUIRE_APPROVAL=TRUE\r\n</ID:91>\r\n";

// Each case on a fresh build of the site, served with or without PHP's extensions.
class BackEndPages : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions);
  }
  BackEndSite site_{OneOfEachSpecialPage(), kApprovalSettings, testing::DatabaseFor(GetParam())};
};

TEST_P(BackEndPages, GuestbookEntriesStandInThePageAndNeedTheFormsToken) {
  const std::string page = "/en/90_guestbook.php";
  auto visitor = site_.Visitor();
  const HttpAnswer empty = visitor.Get(page);
  ASSERT_EQ(empty.status, 200) << empty.body;
  EXPECT_TRUE(Contains(empty.body, "Tell us about your ride.")) << empty.body;
  EXPECT_TRUE(Contains(empty.body, "Repairs")) << "the template's menu";
  EXPECT_EQ(empty.body.find("<html"), empty.body.rfind("<html")) << "one document";

  // Without the session's token nothing is kept.
  visitor.Post(page + "?action=post", {{"name", "Mallory"}, {"email", "m@example.com"}, {"content", "Forged"}});
  EXPECT_FALSE(Contains(visitor.Get(page).body, "Forged"));

  const HttpAnswer posted =
      site_.PostForm(visitor, page, page + "?action=post",
                     {{"name", "Ann <b>"}, {"email", "ann@example.com"}, {"content", "Fine wheels"}});
  EXPECT_TRUE(Contains(posted.body, "Fine wheels")) << posted.body;
  EXPECT_TRUE(Contains(posted.body, "Ann &lt;b&gt;")) << "visitors' text stays text";
  EXPECT_EQ(AnswerTidyErrors(posted.body), "");

  // Required fields and links are refused, and the entry is not stored.
  const HttpAnswer refused =
      site_.PostForm(visitor, page, page + "?action=post",
                     {{"name", ""}, {"email", "bob@example.com"}, {"content", "See http://spam.example"}});
  EXPECT_TRUE(Contains(refused.body, "This field is required")) << refused.body;
  EXPECT_FALSE(Contains(site_.Visitor().Get(page).body, "spam.example"));
  if (site_.UsesDatabase()) {
    EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_90_db_guestbook"), "1\n");
  }
}

// Quotes, SQL, markup, a long text and bytes that are no UTF-8 are kept as
// text: shown escaped, and every table keeps its rows.
TEST_P(BackEndPages, HostileGuestbookValuesStayText) {
  const std::string page = "/en/90_guestbook.php";
  const std::string hostile[] = {"O'Brien\"; DROP TABLE vlm_90_db_guestbook; --", "<script>alert(1)</script>",
                                 std::string(10000, 'w'), "bad \xC3\x28 bytes"};
  auto visitor = site_.Visitor();
  // A name keeps within a few hundred bytes; the long value goes as a text.
  for (const std::string& value : hostile)
    site_.PostForm(visitor, page, page + "?action=post",
                   {{"name", value.substr(0, 300)}, {"email", "x@example.com"}, {"content", value}});
  const std::string shown = visitor.Get(page).body;
  EXPECT_TRUE(Contains(shown, "O&#039;Brien&quot;; DROP TABLE")) << shown.substr(0, 3000);
  EXPECT_TRUE(Contains(shown, "&lt;script&gt;alert(1)&lt;/script&gt;"));
  EXPECT_FALSE(Contains(shown, "<script>alert(1)"));
  EXPECT_TRUE(Contains(shown, std::string(10000, 'w')));
  EXPECT_TRUE(Contains(shown, "bad ")) << "an entry with broken bytes is kept";
  if (site_.UsesDatabase()) {
    EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_90_db_guestbook"), "4\n");
  }
}

TEST_P(BackEndPages, BlogCommentsWaitForApprovalAndDecideThePagesConditions) {
  const std::string page = "/en/91_blog.php";
  auto admin = site_.Administrator();
  site_.PostForm(admin, page, page + "?action=post",
                 {{"title", "Spring service"}, {"content", "<p>Oil &amp; air</p>"}});
  auto visitor = site_.Visitor();
  const HttpAnswer list = visitor.Get(page);
  EXPECT_TRUE(Contains(list.body, "Spring service")) << list.body;
  EXPECT_TRUE(Contains(list.body, "Talk: none")) << list.body;
  EXPECT_FALSE(Contains(list.body, "IF<condition>"));

  const std::string entry = page + "?entry=1";
  const HttpAnswer waiting = site_.PostForm(visitor, entry, entry + "&action=comment",
                                            {{"name", "Ann"}, {"email", "ann@example.com"}, {"content", "Nice"}});
  EXPECT_TRUE(Contains(waiting.body, "once it is approved")) << waiting.body;
  EXPECT_TRUE(Contains(visitor.Get(page).body, "Talk: none"));

  const std::string adminPage = admin.Get("/documents/centraladmin.php").body;
  ASSERT_TRUE(Contains(adminPage, "Nice")) << adminPage;
  site_.PostForm(admin, "/documents/centraladmin.php", "/documents/centraladmin.php",
                 {{"ca_do", "approve"}, {"table", "91_db_blog_comments"}, {"id", "1"}});
  EXPECT_TRUE(Contains(visitor.Get(page).body, "Talk: has"));
  EXPECT_TRUE(Contains(visitor.Get(entry).body, "Nice"));

  site_.PostForm(admin, "/documents/centraladmin.php", "/documents/centraladmin.php",
                 {{"ca_do", "delete"}, {"table", "91_db_blog_comments"}, {"id", "1"}});
  EXPECT_TRUE(Contains(visitor.Get(page).body, "Talk: none"));
  if (site_.UsesDatabase()) {
    EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_91_db_blog_entries"), "1\n");
    EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_91_db_blog_comments"), "0\n");
  }
}

TEST_P(BackEndPages, CalendarEventsAndRequestValuesOfAnyForm) {
  const std::string page = "/en/92_calendar.php";
  auto admin = site_.Administrator();
  site_.PostForm(admin, page + "?month=2031-05", page + "?action=event&month=2031-05",
                 {{"date", "2031-05-17"}, {"title", "Wheel day"}, {"text", "Bring your bike"}});
  auto visitor = site_.Visitor();
  const HttpAnswer may = visitor.Get(page + "?month=2031-05");
  EXPECT_TRUE(Contains(may.body, "Wheel day")) << may.body;
  EXPECT_TRUE(Contains(may.body, "Our dates."));
  EXPECT_EQ(AnswerTidyErrors(may.body), "");
  // A visitor cannot add events.
  site_.PostForm(visitor, page, page + "?action=event", {{"date", "2031-05-18"}, {"title", "Forged"}});
  EXPECT_FALSE(Contains(visitor.Get(page + "?month=2031-05").body, "Forged"));

  for (const char* query : {"?month[]=2031-05", "?month=2031-13", "?month=../x", "?month=99999-01"}) {
    const HttpAnswer answer = visitor.Get(page + query);
    EXPECT_EQ(answer.status, 200) << query;
    EXPECT_FALSE(Contains(answer.body, "1970")) << query;
    EXPECT_FALSE(Contains(answer.body, "Warning")) << query << answer.body;
  }
}

TEST_P(BackEndPages, SurveyTakesOneVotePerSession) {
  const std::string page = "/en/93_survey.php";
  auto visitor = site_.Visitor();
  const HttpAnswer form = visitor.Get(page);
  ASSERT_TRUE(Contains(form.body, "Which wheel size?")) << form.body;
  EXPECT_EQ(AnswerTidyErrors(form.body), "");
  site_.PostForm(visitor, page, page, {{"q0", "1"}});
  const HttpAnswer again = site_.PostForm(visitor, page, page, {{"q0", "1"}});
  EXPECT_TRUE(Contains(again.body, "28 inch: 1")) << again.body;
  auto other = site_.Visitor();
  site_.PostForm(other, page, page, {{"q0", "0"}});
  EXPECT_TRUE(Contains(other.Get(page).body, "26 inch: 1"));
  EXPECT_TRUE(Contains(site_.Administrator().Get("/documents/centraladmin.php").body, "28 inch: 1"));
}

TEST_P(BackEndPages, EditablePageKeepsWhatTheAdministratorSaves) {
  const std::string page = "/en/94_vlmedit.php";
  auto visitor = site_.Visitor();
  EXPECT_TRUE(Contains(visitor.Get(page).body, "Notes of the workshop."));
  site_.PostForm(visitor, page, page, {{"content", "<p>Forged</p>"}});
  auto admin = site_.Administrator();
  site_.PostForm(admin, page, page, {{"content", "<p>Closed on <em>Monday</em></p>"}});
  const HttpAnswer shown = visitor.Get(page);
  EXPECT_TRUE(Contains(shown.body, "Closed on <em>Monday</em>")) << shown.body;
  EXPECT_FALSE(Contains(shown.body, "Forged"));
  EXPECT_FALSE(Contains(shown.body, "<textarea")) << "only the administrator edits";
}

// Whatever a page's engine shows stands in the page's own content, above the
// template's footer, and no tag meant for the engine reaches the visitor.
TEST_P(BackEndPages, EngineOutputStandsInTheContentAboveTheFooter) {
  const struct {
    const char* page;
    const char* output;
  } rows[] = {
      {"/en/90_guestbook.php", "<div class=\"entries guestbook"}, {"/en/91_blog.php", "<div class=\"entries blog"},
      {"/en/92_calendar.php", "<div class=\"calendar_page"},      {"/en/93_survey.php", "<form class=\"survey"},
      {"/en/94_vlmedit.php", "<div class=\"oep_content"},
  };
  auto visitor = site_.Visitor();
  for (const auto& row : rows) {
    const std::string shown = visitor.Get(row.page).body;
    const size_t output = shown.find(row.output);
    ASSERT_NE(output, std::string::npos) << row.page << ": " << shown;
    EXPECT_LT(shown.find("<!--page-->"), output) << row.page;
    EXPECT_LT(output, shown.find("<!--/page-->")) << row.page;
    EXPECT_LT(output, shown.find("<footer class=\"page-footer\"")) << row.page;
    EXPECT_FALSE(Contains(shown, "<wub")) << row.page;
  }
}

// The site search lists a special page under its script and never shows the
// frame its script fills, nor a macro of it.
TEST_P(BackEndPages, SiteSearchListsScriptsNotFrames) {
  auto visitor = site_.Visitor();
  const std::string notes = visitor.Get("/documents/search.php?q=workshop").body;
  EXPECT_TRUE(Contains(notes, "href=\"../en/94_vlmedit.php\"")) << notes;
  EXPECT_FALSE(Contains(notes, "94.html")) << notes;
  const std::string talk = visitor.Get("/documents/search.php?q=Talk").body;
  EXPECT_TRUE(Contains(talk, "href=\"../en/91_blog.php\"")) << talk;
  EXPECT_FALSE(Contains(visitor.Get("/documents/search.php?q=COMMENTS").body, "91")) << "a macro is no text";
}

TEST(BackEndBuild, EveryPhpFileOfTheSitePassesTheLinter) {
  std::vector<AddedPage> pages = OneOfEachSpecialPage();
  pages.push_back({.id = 95, .type = 22, .name = "Members", .text = {"Log in."}});
  pages.push_back({.id = 96, .type = 0, .name = "Hidden", .text = {"x"}, .isProtected = true, .loginPage = 95});
  // A shop without a database is reported, not written as an empty script.
  pages.push_back({.id = 97, .type = 181, .name = "Parts", .text = {"Our parts."}});
  BackEndSite site(pages, kApprovalSettings);
  ASSERT_EQ(site.Build(), "");
  EXPECT_EQ(site.PhpLintFailures(), "");
  EXPECT_TRUE(Contains(site.BuildReport(), "Shop and catalog pages need MySQL (Project Settings)"))
      << site.BuildReport();
  EXPECT_TRUE(Contains(site.BuildReport(), "the sitemaps leave it out")) << site.BuildReport();
  // Nothing the build wrote links to the script it did not write: menus,
  // the mobile index and the sitemaps leave the shop out.
  ASSERT_FALSE(std::filesystem::exists(site.Web("en/97_lister.php")));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(site.Web())) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".html" && ext != ".xml" && ext != ".js")) continue;
    EXPECT_FALSE(Contains(testing::ReadFileBytes(entry.path().string()), "97_lister.php")) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Php, BackEndPages, testing::kEverySiteStore, testing::SiteStoreName);

}  // namespace
}  // namespace vlm
