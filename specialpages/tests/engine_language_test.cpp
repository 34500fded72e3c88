// What every special page engine takes from its page's language and build:
// the answer's charset, the text's direction, the page's own address in its
// forms, the store of its data, and the site language the visitor last saw.
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"
#include "specialpages/tests/engine_site.h"

namespace vlm {
namespace {

TEST(EngineLanguage, CharsetDirectionAndAddressFollowThePagesLanguage) {
  struct Case {
    int pageId;
    std::string script, directed, form;
  } cases[] = {
      {40, "vlm_calendar/40_calendar.php", "<div class=\"calendar_page calendar_calendar\" dir=\"rtl\">",
       "action=\"40_calendar.php?action=suggest\""},
      {42, "guestbook/42_guestbook.php", "<div class=\"entries guestbook\" dir=\"rtl\">",
       "action=\"42_guestbook.php?action=post\""},
      {49, "edit.php", "", ""},
      {41, "documents/41_survey.php", "", ""},
  };
  for (const Case& c : cases) {
    for (const bool arabic : {false, true}) {
      // A right-to-left language whose pages are written in windows-1256.
      testing::EngineSite page(c.pageId, "EM_ENABLED=TRUE\r\n");
      if (arabic) {
        page.site.settings->LANG_BIDIMODE = "1|";
        page.site.settings->LANG_CHARSETS = "178|";
        page.site.settings->UNICODE2 = false;
        page.Rebuild("EM_ENABLED=TRUE\r\n");
      }
      const std::string answer = page.Visitor().Get("/" + c.script).body;
      EXPECT_TRUE(Contains(answer, arabic ? "<meta charset=\"Windows-1256\">" : "<meta charset=\"UTF-8\">"))
          << c.script << "\n"
          << answer;
      if (!c.directed.empty()) {
        EXPECT_EQ(Contains(answer, c.directed), arabic) << c.script << "\n" << answer;
        EXPECT_TRUE(Contains(answer, c.form)) << c.script << "\n" << answer;
      }
    }
  }
}

TEST(EngineLanguage, APageBuiltForFilesKeepsItsDataInFiles) {
  testing::EngineSite guestbook(42, "");
  // A database the site cannot reach: a page built for files never asks it.
  guestbook.site.sandbox.root.Write("app/data/Site/web/vlm_data/vlm_db.php",
                                    "<?php $vlm_db = array('host' => '127.0.0.1', 'port' => '1', 'name' => 'none', "
                                    "'user' => 'x', 'password' => 'x');");
  const testing::SiteBrowser visitor = guestbook.Visitor();
  const std::string form = visitor.Get("/guestbook/42_guestbook.php").body;
  const std::string posted =
      visitor
          .Post("/guestbook/42_guestbook.php?action=post", {{"name", "Ann"},
                                                            {"email", "ann@example.com"},
                                                            {"content", "Kept in files"},
                                                            {"csrf", testing::CsrfTokenIn(form)}})
          .body;
  EXPECT_TRUE(Contains(posted, "Kept in files")) << posted;
  EXPECT_TRUE(
      Contains(testing::ReadFileBytes(guestbook.site.Web("vlm_data/42_db_guestbook.vlm.php")), "Kept in files"));
}

}  // namespace
}  // namespace vlm
