/*
 * Turns the shared calendar template into a page's PHP script and installs the pictures, engine,
 * data files and style sheet that go with it. Generate copies the pictures first, which also
 * creates the folder that WriteStyleSheet saves into. The script text is held in Script and filled
 * in two rounds, with the language macros and feed settings in between, and is written only after
 * the protection include has been added. There is no switch for keeping an existing script: each
 * call writes it.
 */
#include "specialpages/core/generators/calendar_page.h"

#include <filesystem>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_data_files.h"
#include "site/core/pages/page_types.h"
#include "specialpages/core/generators/script_fill.h"
#include "specialpages/core/generators/script_literals.h"
#include "specialpages/core/settings_panel/calendar_defaults.h"
#include "specialpages/core/styles/calendar_style.h"

namespace vlm {

// The choice counts from 1 and the table from 0: choice 2 gives 3, choice 5 gives 12, choice 6
// gives 13 and choice 12 gives 19. The range check keeps the index inside the table, so 0 or 13
// gives view 1.
int CalendarDefaultView(int choice) {
  static constexpr int kViews[] = {1, 3, 6, 9, 12, 13, 14, 15, 16, 17, 18, 19};
  return choice >= 1 && choice <= 12 ? kViews[choice - 1] : 1;
}

void TCalendarPage::CopyPictures(const std::string& kindFolder) {
  const std::string target = WebFolder() + "vlm_calendar/";
  EnsureFolder(target);
  std::error_code error;
  // With the error code a folder that cannot be opened gives an empty loop instead of an
  // exception. Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(kindFolder, error)) {
    const std::string name = entry.path().filename().string();
    // The extension is compared in lower case, so "day.PNG" is copied too; the copy keeps the
    // spelling of its name.
    if (entry.is_regular_file(error) && LowerAscii(entry.path().extension().string()) == ".png")
      CopyFileIfChanged(entry.path().string(), target + name);
  }
}

// Needs the vlm_calendar folder that CopyPictures creates. The page id keeps the sheets of several
// calendars apart: page 7 gets 7_cal_textstyles.css.
void TCalendarPage::WriteStyleSheet(const std::string& kindFolder) {
  const Tcalcss style = ParseCalendarStyle(sp_panel::CalendarStyleOf(Setting("CAL_COLORS")));
  const std::string css = ApplyCalendarStyle(LoadTextFile(kindFolder + "cal_textstyles.css"), style);
  SaveTextFileIfChanged(WebFolder() + "vlm_calendar/" + std::to_string(PageId) + "_cal_textstyles.css", css, false);
}

void TCalendarPage::Generate() {
  const std::string kindFolder = SharedTemplatesFolder() + "vlm_calendar/";
  CopyPictures(kindFolder);
  InstallLanguageSet(page_type::kCalendar);
  // This one name selects both the template and the engine source, so the two always belong to the
  // same storage kind.
  const std::string templateName = MySql() ? "calendar_mysql" : "calendar";
  const std::string id = std::to_string(PageId);
  // The calendar keeps these two files in addition to what CreateDataFiles makes; page 7 gets
  // 7_settings and 7_cal_registered. They are made only for flat-file projects.
  if (!MySql()) {
    CreateEmptyDataFile(DataFolder() + id + "_settings");
    CreateEmptyDataFile(DataFolder() + id + "_cal_registered");
  }
  LoadTemplate(kindFolder + templateName + ".php", kindFolder + "calendar.php");
  // The engine is installed under the same name for both storage kinds: a MySQL project takes
  // calendar_mysql_src.php as the source and still gets calendar.php.
  InstallEngineScript(kindFolder, templateName + "_src.php", DataFolder(), "calendar.php", "calendar_src.php");
  CreateDataFiles(page_type::kCalendar, false);

  using enum FillMode;
  // Hiding expired events in the feed is fixed at TRUE and reads no setting. The search text for
  // the image width stops before the semicolon, so the rest of the statement stays: with a setting
  // of 150, "$rss_image_width=200;" becomes "$rss_image_width=150;".
  Script = ApplyFills(Script,
                      {
                          {"%ID%", id, kAllAnyCase},
                          {"%MAX_ITEMS_INRSS%", NumberSetting("MAX_ITEMS_INRSS"), kAllAnyCase},
                          {"%MAX_LINES_RSSDESC%", NumberSetting("MAX_LINES_RSSDESC"), kAllAnyCase},
                          {"%USEHTML_INRSS%", SwitchSetting("USEHTML_INRSS"), kAllAnyCase},
                          {"%NOTIFICATION_SUBJECT%", SubjectLiteral("NOTIFICATION_SUBJECT"), kAllAnyCase},
                          {"%NOTIFICATION_MESSAGE%", MessageLiteral("NOTIFICATION_MESSAGE"), kAllAnyCase},
                          {"%HIDE_EXPIRED_INRSS%", "TRUE", kAllAnyCase},
                          {"%DATE_INRSS_DESC%", LowerAscii(SwitchSetting("DATE_INRSS_DESC")), kAllAnyCase},
                          // Always rewritten: an empty setting gives 120, not the template's 200.
                          {"$rss_image_width=200", "$rss_image_width=" + NumberSetting("RSS_SCALEWIDTH"), kAllAnyCase},
                      });
  FillLanguageMacros(page_type::kCalendar, 0, "");
  FillFeedSettings("rss.ini", false);
  // This round runs over the text that the language and feed steps have left. The message for days
  // without events is stored URL-encoded and must be decoded before PhpText turns it into a
  // literal; the other way round, decoded quotes would end up in the PHP text unescaped.
  // "%SHOW_ATTENDEES%" takes its value from a setting with a different name, EM_SHOW_ATTENDEES.
  Script =
      ApplyFills(Script, {
                             {"%DEFVIEW%", std::to_string(CalendarDefaultView(IntSetting("DEFVIEW"))), kAllAnyCase},
                             {"%HINT_FOR_INVISIBLES%", SwitchSetting("HINT_FOR_INVISIBLES"), kAllAnyCase},
                             {"%HIDE_EVENTS%", SwitchSetting("HIDE_EVENTS"), kAllAnyCase},
                             {"%EVENTS_REVERSED%", SwitchSetting("EVENTS_REVERSED"), kAllAnyCase},
                             {"%MW_HINTS_AS_OL%", LowerAscii(SwitchSetting("MW_HINTS_AS_OL")), kAllAnyCase},
                             {"%MW_HINTS_INC_EVENT%", LowerAscii(SwitchSetting("MW_HINTS_INC_EVENT")), kAllAnyCase},
                             {"%MW_HINTS_AS_CAL%", LowerAscii(SwitchSetting("MW_HINTS_AS_CAL")), kAllAnyCase},
                             {"%ENABLE_COMMENTS%", SwitchSetting("ENABLE_COMMENTS"), kFirst},
                             {"%REQUIRE_APPROVAL%", SwitchSetting("REQUIRE_APPROVAL"), kFirst},
                             {"%FORBID_URLS%", SwitchSetting("FORBID_URLS"), kFirst},
                             {"%REQUIRE_EMAIL%", SwitchSetting("REQUIRE_EMAIL"), kFirst},
                             {"%MUST_BE_LOGGED%", SwitchSetting("MUST_BE_LOGGED"), kFirst},
                             {"%HIDE_NOT_LOGGED%", SwitchSetting("HIDE_NOT_LOGGED"), kFirst},
                             {"%EMAIL_ENABLED%", SwitchSetting("EMAIL_ENABLED"), kFirst},
                             {"%NOTIFY_COMMENT%", SwitchSetting("NOTIFY_COMMENT"), kFirst},
                             {"%NOEVENTS_MSG%", PhpText(UrlDecode(Setting("NOEVENTS_MSG"))), kAllAnyCase},
                             {"%FIRST_DAY_WEEK%", NumberSetting("FIRST_DAY_WEEK"), kAllAnyCase},
                             {"%PAGENAMESCRIPT%", PhpText(LinkFileName()), kAllAnyCase},
                             {"%EM_ENABLED%", SwitchSetting("EM_ENABLED"), kAllAnyCase},
                             {"%RESERVATIONS_ENABLED%", SwitchSetting("RESERVATIONS_ENABLED"), kAllAnyCase},
                             {"%RESERVATIONS_CAPTCHA%", SwitchSetting("RESERVATIONS_CAPTCHA", "false"), kFirst},
                             {"%SHOW_ATTENDEES%", SwitchSetting("EM_SHOW_ATTENDEES"), kAllAnyCase},
                             {"%EM_OWNER_EMAIL%", SubjectLiteral("EM_OWNER_EMAIL"), kAllAnyCase},
                             {"%EM_FROM_EMAIL%", SubjectLiteral("EM_FROM_EMAIL"), kAllAnyCase},
                             {"%FB_COMMENTS%", SocialCommentsSetting(), kFirst},
                         });
  // Has to come before WriteScript, which writes Script as it stands at that moment.
  AddProtectionInclude();
  WriteStyleSheet(kindFolder);
  WriteScript(OutputPath());
  // This picture comes from the shared images folder, not the calendar's, so CopyPictures does not
  // cover it.
  CopyFileIfChanged(SharedTemplatesFolder() + "images/page_loader.gif", WebFolder() + "images/page_loader.gif");
}

}  // namespace vlm
