// An online-editable page as its editors get it: direct editing or an edit
// link, the overlay box, the editor's buttons, and content of each user's own.
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"
#include "specialpages/tests/engine_site.h"

namespace vlm {
namespace {

constexpr const char* kEditablePage = "/edit.php";

// The rows differ in settings and query alone. Without settings the form is there at once;
// OEP_DIRECT=FALSE shows a link until the address carries edit=1, and OPACITY=TRUE then adds the
// oep_multibox. The mini toolbar keeps the button for a but loses the one for h2.
TEST(EditableEngine, TheEditorFollowsTheTab) {
  struct Case {
    std::string settings, query;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"", "", {"<form class=\"oep_edit\"", "data-tag=\"h2\""}, {"oep_mini", "Edit this page"}},
      {"OEP_MINI=TRUE\r\n", "", {"oep_toolbar oep_mini", "data-tag=\"a\""}, {"data-tag=\"h2\""}},
      {"OEP_DIRECT=FALSE\r\n", "", {"Edit this page"}, {"<form class=\"oep_edit\""}},
      {"OEP_DIRECT=FALSE\r\n", "?edit=1", {"<form class=\"oep_edit\""}, {"oep_multibox"}},
      {"OEP_DIRECT=FALSE\r\nOPACITY=TRUE\r\n", "?edit=1", {"oep_multibox", "<form class=\"oep_edit\""}, {}},
  };
  // One site and one logged-in browser serve all rows; each Rebuild replaces the page's settings
  // and script, so it has to come before the request.
  testing::EngineSite page(49, "");
  const testing::SiteBrowser admin = page.LoggedIn("admin");
  for (const Case& c : cases) {
    page.Rebuild(c.settings);
    const std::string answer = admin.Get(kEditablePage + c.query).body;
    for (const std::string& part : c.present)
      EXPECT_TRUE(Contains(answer, part)) << c.settings << c.query << ": " << part;
    for (const std::string& part : c.absent)
      EXPECT_FALSE(Contains(answer, part)) << c.settings << c.query << ": " << part;
  }
  EXPECT_FALSE(Contains(page.Visitor().Get(kEditablePage).body, "oep_edit")) << "a visitor gets no editor";
}

TEST(EditableEngine, UserDependentContentIsEachUsersOwn) {
  testing::EngineSite page(49, "USER_DEP=TRUE\r\nUSER_DEP_MENU=TRUE\r\n");
  // The second argument makes this the session of registered user u7, not of the administrator.
  const testing::SiteBrowser ann = page.LoggedIn("ann", "u7");
  // The form is fetched before posting because the post must carry the token found in it.
  const std::string form = ann.Get(kEditablePage).body;
  ASSERT_TRUE(Contains(form, "oep_edit")) << "a user edits their own content";
  ann.Post(kEditablePage, {{"content", "<p>Ann's corner</p>"}, {"csrf", testing::CsrfTokenIn(form)}});
  EXPECT_TRUE(Contains(ann.Get(kEditablePage).body, "<p>Ann's corner</p>"));
  EXPECT_FALSE(Contains(page.Visitor().Get(kEditablePage).body, "Ann's corner")) << "others see the page's own content";
  const testing::SiteBrowser admin = page.LoggedIn("admin");
  const std::string menu = admin.Get(kEditablePage).body;
  EXPECT_TRUE(Contains(menu, "<a href=\"edit.php?user=u7\">u7</a>")) << menu;
  // The administrator reaches the content of u7 through the user parameter, the same address the
  // menu links to.
  EXPECT_TRUE(Contains(admin.Get(std::string(kEditablePage) + "?user=u7").body, "Ann's corner"));
  // USER_DEP stays on, so the missing menu can be due to USER_DEP_MENU alone.
  page.Rebuild("USER_DEP=TRUE\r\n");
  EXPECT_FALSE(Contains(admin.Get(kEditablePage).body, "oep_users")) << "no users' menu unless the page asks for it";
}

}  // namespace
}  // namespace vlm
