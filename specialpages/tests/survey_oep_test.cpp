/*
 * Builds the PHP scripts of survey page 41 and the editable pages 49 and 50 and compares them with
 * exact text, php -l or the installed files. The survey tests generate into the web folder and
 * read the result back, while the switch test calls FillTemplate on a template held in memory.
 * Settings must be stored before the generation that is to see them.
 */
#include <gtest/gtest.h>

#include "specialpages/core/generators/oep_page.h"
#include "specialpages/tests/special_site.h"

namespace vlm {
namespace {

TEST(SurveyPage, DefaultsAndPlaceholderModes) {
  testing::SpecialSite site;
  // Both addresses stand twice because they are filled differently: only the first %FROM_EMAIL% is
  // replaced and the second stays as it is, while %ADMIN_EMAIL% is replaced in both places.
  site.WriteShared("survey/survey.php",
                   "%NOTIFICATION_SUBJECT%|%NOTIFICATION_MESSAGE%|%NOTIFY%|%FROM_EMAIL%|%FROM_EMAIL%|"
                   "%ADMIN_EMAIL%|%ADMIN_EMAIL%|%PAGENAMESCRIPT%");
  site.Generate(41);
  EXPECT_EQ(site.ReadWeb("documents/41_survey.php"),
            "\"Survey Notification\"|\"\\x25SURVEY_DATA\\x25\"|TRUE|\"\"|%FROM_EMAIL%|\"\"|\"\"|\"41_survey.php\"\r\n");

  // Stored values are encoded: %40 comes back as @, and ## becomes a line break, which the PHP
  // string writes as \x0D\x0A.
  site.store.PutPageSettings(41, "E-MAIL=me%40example.com\r\nE-MAILMESSAGE=Hi##there\r\nNOTIFY=FALSE\r\n");
  site.Generate(41);
  EXPECT_EQ(site.ReadWeb("documents/41_survey.php"),
            "\"Survey Notification\"|\"Hi\\x0D\\x0Athere\"|FALSE|\"\"|%FROM_EMAIL%|\"me@example.com\"|"
            "\"me@example.com\"|\"41_survey.php\"\r\n");
}

TEST(SurveyPage, ShippedTemplatePassesLint) {
  testing::SpecialSite site;
  site.UseShippedTemplates();
  site.Generate(41);
  EXPECT_EQ(site.LintErrors("documents/41_survey.php"), "");
  EXPECT_TRUE(site.HasWeb("vlm_data/survey.php"));
}

TEST(OepPage, SwitchesAndTheIncludeLine) {
  // The first two assignments hold no placeholder; the switches rewrite them as text. OEP_MINI
  // counts only in capitals, so "true" leaves 0 and "TRUE" gives 2, while OPACITY takes both "yes"
  // and "1".
  constexpr const char* kTemplate =
      "<?php $editor_buttons_set=0; $OPACITY = FALSE; %USER_DEP% %OEP_DIRECT% %ID% %PAGENAMESCRIPT%";
  struct Case {
    std::string settings, expected;
  } cases[] = {
      {"", "<?php $editor_buttons_set=0; $OPACITY = FALSE; FALSE TRUE 50 \"50_vlmedit.php\""},
      {"OEP_MINI=true\r\nOPACITY=yes\r\n",
       "<?php $editor_buttons_set=0; $opacity = true; FALSE TRUE 50 \"50_vlmedit.php\""},
      {"OEP_MINI=TRUE\r\nOPACITY=1\r\nUSER_DEP=TRUE\r\n",
       "<?php $editor_buttons_set=2; $opacity = true; TRUE TRUE 50 \"50_vlmedit.php\""},
  };
  for (const Case& c : cases) {
    testing::SpecialSite site;
    site.store.PutPageSettings(50, c.settings);
    const std::string filled = TOepPage(site.Page(50), *site.settings).FillTemplate(kTemplate, false, false);
    // The include line goes right behind the opening tag, so substr(5) cuts the five characters of
    // "<?php" from the expected text before the rest is appended.
    EXPECT_EQ(filled,
              "<?php $thispage_id = \"50\"; include_once \"../documents/centraladmin.php\";\r\n" + c.expected.substr(5))
        << c.settings;
    // A script that has its include line gets no second one.
    EXPECT_EQ(TOepPage(site.Page(50), *site.settings).FillTemplate(filled, false, false), filled);
  }
}

TEST(OepPage, EachStorageInstallsItsOwnEngine) {
  testing::SpecialSite site;
  site.UseShippedTemplates();
  // Switched off first, so that finding it on afterwards shows that generating the page turned it
  // on.
  site.settings->USEEDITOR = false;
  site.Generate(49);
  EXPECT_TRUE(site.settings->USEEDITOR);
  EXPECT_EQ(site.LintErrors("edit.php"), "");
  site.settings->MYSQL_ENABLED = true;
  site.Generate(49);
  EXPECT_TRUE(site.HasWeb("vlm_data/vlmedit_innova.php"));
  EXPECT_TRUE(site.HasWeb("vlm_data/vlmedit_mysql.php"));
  EXPECT_NE(site.ReadWeb("edit.php").find("vlm_data/vlmedit_mysql.php"), std::string::npos);
}

}  // namespace
}  // namespace vlm
