/*
 * Generates calendar page 40 from its settings and a template, then reads the files written to the
 * web folder. The settings must be stored before Generate runs, since it turns them into PHP
 * values and style rules. One path uses flat data files and the shipped templates, another the
 * MySQL template, and small templates made up by the tests pin down single placeholders.
 */
#include "specialpages/core/generators/calendar_page.h"

#include <gtest/gtest.h>

#include "specialpages/tests/special_site.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

TEST(CalendarPage, FlatFileCalendarWithTheShippedTemplates) {
  testing::SpecialSite site;
  site.UseShippedTemplates();
  // The values hold characters that mean something in PHP: double quotes and a dollar sign in the
  // message, a single quote and a bracket in the subject. Each has to arrive in the script as
  // plain text.
  site.store.PutPageSettings(
      40,
      "NOEVENTS_MSG=Nothing%20%22planned%22%20%24x\r\n"
      "CAL_COLORS=<main_cal_body></main_cal_body><day1>color:red;</day1><td_spacing>2</td_spacing>\r\n"
      "NOTIFICATION_SUBJECT=%27%29%3B%20system%28%27ls%27%29%3B%20%2F%2F\r\n");
  site.Generate(40);

  const std::string script = site.ReadWeb("vlm_calendar/40_calendar.php");
  EXPECT_EQ(site.LintErrors("vlm_calendar/40_calendar.php"), "");
  // Protected: the id and the administration script come first, once.
  EXPECT_TRUE(script.starts_with("<?php $thispage_id = \"40\"; include_once \"../documents/centraladmin.php\";\r\n"));
  // The quotes and the dollar sign become \x22 and \x24. PHP turns them back into characters
  // inside the string, but they can neither end the literal nor start a variable.
  EXPECT_TRUE(Contains(script, "'no_events_message' => \"Nothing \\x22planned\\x22 \\x24x\","));
  EXPECT_TRUE(Contains(script, "$rss_image_width=120;"));
  EXPECT_FALSE(Contains(script, "system('ls')"));
  const std::string css = site.ReadWeb("vlm_calendar/40_cal_textstyles.css");
  EXPECT_TRUE(Contains(css, ".day1 {color:red;}")) << css;
  EXPECT_TRUE(Contains(css, "border-spacing:2px;")) << css;
  EXPECT_TRUE(site.HasWeb("vlm_data/calendar.php"));
  // The page runs, its message shown as text.
  const testing::CommandResult run = testing::RunCommand("php '" + site.Web("vlm_calendar/40_calendar.php") + "'");
  EXPECT_TRUE(Contains(run.output, "<p class=\"event\">Nothing &quot;planned&quot; $x</p>")) << run.output;
  for (const char* part : {"_settings", "_cal_registered", "_cal_events", "_cal_recurring"})
    EXPECT_TRUE(site.HasWeb(std::string("vlm_data/40") + part + ".vlm.php")) << part;
}

// Only the two MySQL templates exist in the shared folder here. The first becomes the page with
// its %ID% filled in, the second is copied as the engine, and no flat data file may appear beside
// them.
TEST(CalendarPage, MySqlCalendarLoadsItsOwnTemplateAndMakesNoDataFiles) {
  testing::SpecialSite site("MYSQL_ENABLED=TRUE\r\n");
  site.WriteShared("vlm_calendar/calendar_mysql.php", "<?php // mysql %ID%");
  site.WriteShared("vlm_calendar/calendar_mysql_src.php", "<?php // engine");
  site.Generate(40);
  EXPECT_TRUE(Contains(site.ReadWeb("vlm_calendar/40_calendar.php"), "// mysql 40"));
  EXPECT_EQ(site.ReadWeb("vlm_data/calendar.php"), "<?php // engine");
  EXPECT_FALSE(site.HasWeb("vlm_data/40_cal_events.vlm.php"));
  EXPECT_FALSE(site.HasWeb("vlm_data/40_settings.vlm.php"));
}

// The template names %ENABLE_COMMENTS% twice, and the second one must stay, which proves that only
// the first is filled. The image width has no placeholder: the text 200 in the template is itself
// replaced, by 120 or by RSS_SCALEWIDTH. A blank first weekday counts as 1, while an explicit 0 is
// kept.
TEST(CalendarPage, SettingsPlaceholders) {
  struct Case {
    std::string settings, expected;
  } cases[] = {
      {"", "1|1|FALSE|%ENABLE_COMMENTS%|TRUE|$rss_image_width=120|\"\""},
      {"DEFVIEW=7\r\nFIRST_DAY_WEEK=   \r\nENABLE_COMMENTS=TRUE\r\nHIDE_EXPIRED_INRSS=FALSE\r\nRSS_SCALEWIDTH=80\r\n",
       "14|1|TRUE|%ENABLE_COMMENTS%|TRUE|$rss_image_width=80|\"\""},
      {"DEFVIEW=13\r\nFIRST_DAY_WEEK=0\r\nNOEVENTS_MSG=a%22b\r\n",
       "1|0|FALSE|%ENABLE_COMMENTS%|TRUE|$rss_image_width=120|\"a\\x22b\""},
      {"DEFVIEW=x\r\n", "1|1|FALSE|%ENABLE_COMMENTS%|TRUE|$rss_image_width=120|\"\""},
  };
  for (const Case& c : cases) {
    testing::SpecialSite site;
    site.WriteShared("vlm_calendar/calendar.php",
                     "%DEFVIEW%|%FIRST_DAY_WEEK%|%ENABLE_COMMENTS%|%ENABLE_COMMENTS%|%HIDE_EXPIRED_INRSS%|"
                     "$rss_image_width=200|%NOEVENTS_MSG%");
    site.store.PutPageSettings(40, c.settings);
    site.Generate(40);
    // The template has no line end of its own, and the written file gains one.
    EXPECT_EQ(site.ReadWeb("vlm_calendar/40_calendar.php"), c.expected + "\r\n") << c.settings;
  }
  // The views 7 and 12 become 14 and 19, seven more each. Values outside the range, such as 13 or
  // -2, and text that is no number fall back to 1.
  EXPECT_EQ(CalendarDefaultView(12), 19);
  EXPECT_EQ(CalendarDefaultView(-2), 1);
}

TEST(CalendarPage, AnUnchangedPageKeepsItsScriptFile) {
  testing::SpecialSite site;
  site.UseShippedTemplates();
  site.Generate(40);
  const std::string script = site.Web("vlm_calendar/40_calendar.php");
  // The file is dated five hours back, so any rewrite by the second Generate would show as a newer
  // time.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(5);
  std::filesystem::last_write_time(script, old);
  site.Generate(40);
  EXPECT_EQ(std::filesystem::last_write_time(script), old);
}

}  // namespace
}  // namespace vlm
