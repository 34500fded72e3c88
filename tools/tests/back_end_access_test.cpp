// Who sees what on a built site: protected pages let in the administrator and
// the users created for their login page, the site search reads every page
// folder in the visitor's language. Run with Debian's PHP extensions and with
// php -n on flat files, and on a MySQL database.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/text/search/text_search.h"

#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::HttpAnswer;

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class BackEndAccess : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions);
  }
  BackEndSite site_{{
                        {.id = 95, .type = 22, .name = "Members", .text = {"Members log in here."}},
                        {.id = 96,
                         .type = 0,
                         .name = "Timetable",
                         .text = {"Secret timetable"},
                         .isProtected = true,
                         .loginPage = 95},
                    },
                    "",
                    testing::DatabaseFor(GetParam())};
};

TEST_P(BackEndAccess, ProtectedPageLetsInTheUsersOfItsLoginPageOnly) {
  const std::string page = "/en/96.php";
  auto visitor = site_.Visitor();
  const HttpAnswer anonymous = visitor.Get(page);
  EXPECT_EQ(anonymous.status, 302) << anonymous.body;
  EXPECT_EQ(anonymous.location, "../en/95.html");
  EXPECT_FALSE(Contains(anonymous.body, "Secret timetable"));

  auto admin = site_.Administrator();
  const std::string console = "/documents/centraladmin.php";
  site_.PostForm(admin, console, console,
                 {{"ca_do", "adduser"}, {"username", "rider"}, {"password", "pedal power"}, {"pages[]", "95"}});
  site_.PostForm(admin, console, console, {{"ca_do", "adduser"}, {"username", "guest"}, {"password", "no pages"}});
  EXPECT_TRUE(Contains(admin.Get(console).body, "rider"));
  const HttpAnswer asAdmin = admin.Get(page);
  EXPECT_EQ(asAdmin.status, 200);
  EXPECT_EQ(Occurrences(asAdmin.body, "Secret timetable"), 1u) << asAdmin.body;

  // The login page's form is plain HTML; its script fetches the session's
  // token from the administration, as the login below does.
  const std::string loginPage = site_.Read("en/95.html");
  EXPECT_TRUE(Contains(loginPage, "name=\"csrf\"")) << loginPage;
  EXPECT_TRUE(Contains(loginPage, "?process=csrf"));
  const auto token = [&](const testing::SiteBrowser& browser) { return browser.Get(console + "?process=csrf").body; };

  // A user of no login page, or a wrong password, stays outside.
  const std::string login = console + "?pageid=0";
  auto guest = site_.Visitor();
  EXPECT_EQ(
      guest
          .Post(login,
                {{"pv_username", "guest"}, {"pv_password", "no pages"}, {"loginid", "95"}, {"csrf", token(guest)}})
          .status,
      403);
  EXPECT_EQ(guest.Get(page).status, 302);
  EXPECT_EQ(visitor
                .Post(login,
                      {{"pv_username", "rider"}, {"pv_password", "wrong"}, {"loginid", "95"}, {"csrf", token(visitor)}})
                .status,
            403);

  // Without the token (another site's form, a browser without scripts) the
  // right password logs no one in; the answer is a form that carries it.
  const HttpAnswer forged =
      visitor.Post(login, {{"pv_username", "rider"}, {"pv_password", "pedal power"}, {"loginid", "95"}});
  EXPECT_NE(forged.status, 302) << forged.body;
  EXPECT_EQ(visitor.Get(page).status, 302);
  const std::string ownForm = CsrfTokenIn(forged.body);
  EXPECT_FALSE(ownForm.empty()) << forged.body;
  EXPECT_TRUE(Contains(forged.body, "name=\"loginid\" value=\"95\"")) << forged.body;

  const HttpAnswer loggedIn = visitor.Post(
      login, {{"pv_username", "rider"}, {"pv_password", "pedal power"}, {"loginid", "95"}, {"csrf", ownForm}});
  EXPECT_EQ(loggedIn.status, 302);
  EXPECT_EQ(loggedIn.location, "../en/96.php") << "back to the page that sent the visitor";
  const HttpAnswer shown = visitor.Get(page);
  EXPECT_EQ(shown.status, 200);
  EXPECT_EQ(Occurrences(shown.body, "Secret timetable"), 1u) << shown.body;
  EXPECT_EQ(Occurrences(shown.body, "<html"), 1u) << "one document";
}

TEST_P(BackEndAccess, SearchFindsPagesOfEveryFolderInTheirLanguage) {
  auto visitor = site_.Visitor();
  const HttpAnswer german = visitor.Get("/documents/search.php?lang=1&q=WERKSTATT");
  EXPECT_TRUE(Contains(german.body, "Suchergebnisse für")) << german.body;
  EXPECT_TRUE(Contains(german.body, "../de/kontakt.html")) << german.body;
  // Case is folded beyond ASCII, also without mbstring.
  EXPECT_TRUE(Contains(visitor.Get("/documents/search.php?lang=1&q=%C3%BCBER").body, "../de/"));
  const HttpAnswer none = visitor.Get("/documents/search.php?lang=0&q=zzzxq");
  EXPECT_TRUE(Contains(none.body, "No results")) << none.body;
  EXPECT_EQ(visitor.Get("/documents/search.php?q[]=x").status, 200);
}

INSTANTIATE_TEST_SUITE_P(Php, BackEndAccess, testing::kEverySiteStore, testing::SiteStoreName);

}  // namespace
}  // namespace vlm
