// What visitors post to a built site, as PHP's built-in server takes it: a
// field longer than its page takes is refused with the page's message and
// nothing is kept, a field sent as a list gets no warning, parallel posts
// and views of one guestbook neither lose an entry nor show an empty page,
// and the visit counter counts the site's own pages only. Run with Debian's
// PHP extensions and with php -n on flat files, and on a MySQL database.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::FormFields;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr const char* kGuestbook = "/en/90_guestbook.php";
constexpr const char* kCalendar = "/en/92_calendar.php";

size_t TimesIn(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class BackEndPosts : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    // Warnings are shown, as on a host that displays errors.
    site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions, 8, {"display_errors=1"});
  }

  // The guestbook's entries as its visitors see them, newest first.
  std::string Entries() { return site_.Visitor().Get(kGuestbook).body; }

  BackEndSite site_{
      {
          {.id = 90, .type = 144, .name = "Guests", .text = {"Tell us about your ride."}},
          {.id = 92, .type = 136, .name = "Events", .text = {"Our dates."}},
          {.id = 93, .type = 147, .name = "Poll", .text = {"%QUESTION_OBJECT(Which wheel size?|26 inch|28 inch)%"}},
          {.id = 95, .type = 22, .name = "Members", .text = {"Log in."}},
      },
      "<ID:90>\r\nREQUIRE_APPROVAL=FALSE\r\n</ID:90>\r\n",
      testing::DatabaseFor(GetParam())};
};

TEST_P(BackEndPosts, FieldsLongerThanTheirPageTakesAreRefusedAndNothingIsKept) {
  struct Case {
    const char* name;
    FormFields fields;
    bool kept;
  };
  const std::string text64k(64 * 1024 - 32, 't');
  const Case cases[] = {
      {"a text of 100 KB", {{"name", "Ann"}, {"content", "Huge " + std::string(100 * 1000, 'x')}}, false},
      {"a name of 1000 bytes", {{"name", std::string(1000, 'n')}, {"content", "Long name"}}, false},
      {"an extra field", {{"name", "Ann"}, {"content", "Extra field"}, {"other", std::string(1000, 'o')}}, false},
      {"a text just below 64 KB", {{"name", "Ann"}, {"content", "Fits " + text64k}}, true},
  };
  auto visitor = site_.Visitor();
  for (const Case& c : cases) {
    FormFields fields = c.fields;
    fields.push_back({"email", "ann@example.com"});
    const HttpAnswer answer = site_.PostForm(visitor, kGuestbook, std::string(kGuestbook) + "?action=post", fields);
    const std::string marker = fields[1].second.substr(0, 12);
    EXPECT_EQ(Contains(answer.body, "Your post is too long"), !c.kept) << c.name;
    EXPECT_EQ(Contains(Entries(), marker), c.kept) << c.name;
  }
  if (site_.UsesDatabase()) {
    EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_90_db_guestbook"), "1\n");
  }

  // The administrator's event text has the same limit.
  auto admin = site_.Administrator();
  const std::string month = std::string(kCalendar) + "?month=2031-05";
  const HttpAnswer event =
      site_.PostForm(admin, month, std::string(kCalendar) + "?action=event&month=2031-05",
                     {{"date", "2031-05-17"}, {"title", "Huge day"}, {"text", std::string(100 * 1000, 'e')}});
  EXPECT_TRUE(Contains(event.body, "Your post is too long")) << event.body.substr(0, 2000);
  EXPECT_FALSE(Contains(admin.Get(month).body, "Huge day"));
}

// A field sent as a list ("csrf[]=") is no text: refused quietly, never
// with a warning that shows the server's folders.
TEST_P(BackEndPosts, FieldsSentAsListsGetNoWarning) {
  struct Case {
    std::string path;
    FormFields fields;
  };
  const Case cases[] = {
      {std::string(kGuestbook) + "?action=post", {{"csrf[]", "x"}, {"name[]", "Ann"}, {"content[a][]", "Hi"}}},
      {"/en/93_survey.php", {{"csrf[]", "x"}, {"q0[]", "1"}}},
      {"/documents/centraladmin.php?action=login", {{"csrf[]", "x"}, {"username[]", "admin"}, {"password", "x"}}},
      {"/documents/centraladmin.php?pageid=95", {{"csrf[]", "x"}, {"pv_username[]", "rider"}, {"pv_password", "x"}}},
      {"/documents/counter.php?pid[]=1", {}},
  };
  auto visitor = site_.Visitor();
  for (const Case& c : cases) {
    const HttpAnswer answer = visitor.Post(c.path, c.fields);
    EXPECT_LT(answer.status, 500) << c.path;
    for (const char* leak : {"Warning", "Notice", "Fatal", "Deprecated", "/web/"})
      EXPECT_FALSE(Contains(answer.body, leak)) << c.path << " shows " << leak << ":\n" << answer.body.substr(0, 2000);
  }
}

// Sixty visitors post while a hundred and twenty others read the page: every
// view shows entries (one is there before), and every post is kept.
TEST_P(BackEndPosts, ParallelPostsAndViewsNeitherLoseNorHideEntries) {
  site_.PostForm(site_.Visitor(), kGuestbook, std::string(kGuestbook) + "?action=post",
                 {{"name", "Seed"}, {"email", "seed@example.com"}, {"content", "First entry"}});
  ASSERT_TRUE(Contains(Entries(), "First entry"));

  const std::string dir = site_.Scratch();
  std::string script = "cd '" + dir + "' || exit 1\n";
  for (int i = 1; i <= 60; ++i) {
    // Each poster has a session, and its token, of its own.
    const std::string jar = dir + "poster" + std::to_string(i);
    const std::string token = CsrfTokenIn(SiteBrowser(site_.Url(""), jar).Get(kGuestbook).body);
    ASSERT_FALSE(token.empty());
    script += "curl -s -o /dev/null --max-time 60 -b '" + jar + "' --data 'csrf=" + token + "&name=Rider" +
              std::to_string(i) + "&email=r" + std::to_string(i) + "%40example.com&content=Parallel+entry+" +
              std::to_string(i) + "' '" + site_.Url(kGuestbook) + "?action=post' &\n";
    for (int view = 0; view < 2; ++view)
      script += "curl -s -o view" + std::to_string(2 * i + view) + " --max-time 60 '" + site_.Url(kGuestbook) + "' &\n";
  }
  script += "wait\n";
  testing::RunCommand(script);

  for (int n = 2; n < 122; ++n) {
    const std::string view = testing::CommandOutput("cat '" + dir + "view" + std::to_string(n) + "'");
    EXPECT_TRUE(Contains(view, "</html>")) << "view " << n << ":\n" << view.substr(0, 500);
    EXPECT_FALSE(Contains(view, "No entries yet")) << "view " << n;
  }
  const std::string stored = site_.UsesDatabase() ? site_.DatabaseRows("SELECT fields FROM vlm_90_db_guestbook")
                                                  : site_.Read("vlm_data/90_db_guestbook.vlm.php");
  for (int i = 1; i <= 60; ++i)
    EXPECT_EQ(TimesIn(stored, "Parallel entry " + std::to_string(i) + "\""), 1u) << i << "\n" << stored;
}

// Only the pages the build wrote are counted; any other request leaves the
// counter's files as they are.
TEST_P(BackEndPosts, CounterCountsTheSitesOwnPagesOnly) {
  auto visitor = site_.Visitor();
  const std::string shown = visitor.Get("/documents/counter.php?pid=90&visible=1").body;
  EXPECT_TRUE(shown.starts_with("<span class=\"counter\"") && shown.ends_with(">1</span>")) << shown;
  const std::string counted = site_.Read("vlm_data/counter_totals_db.vlm.php");
  EXPECT_TRUE(Contains(counted, "\"90\":1")) << counted;
  for (const char* invented : {"pid=99999", "pid=abc", "pid=-1", "page=invented", "pid=90x", "pid[]=90", ""})
    EXPECT_EQ(visitor.Get(std::string("/documents/counter.php?") + invented).status, 200) << invented;
  EXPECT_EQ(site_.Read("vlm_data/counter_totals_db.vlm.php"), counted);
  EXPECT_EQ(visitor.Get("/documents/counter.php?pid=92&visible=0").body, "") << "a hidden counter shows nothing";
  EXPECT_TRUE(Contains(site_.Read("vlm_data/counter_totals_db.vlm.php"), "\"*\":2"));
}

INSTANTIATE_TEST_SUITE_P(Php, BackEndPosts, testing::kEverySiteStore, testing::SiteStoreName);

}  // namespace
}  // namespace vlm
