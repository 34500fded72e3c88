/*
 * Builds the PHP script of one guestbook page and installs the engine behind it. Generate sets the
 * order: language set and engine, template, a collected list of fills, entry fields, form theme,
 * language macros, feed settings, and then the write. The steps share Script, which each one
 * rewrites in place, so a later step sees the text the earlier ones left. The list of field
 * definitions travels beside it, because the language macros need it after the script has received
 * it.
 */
#include "specialpages/core/generators/guestbook_page.h"

#include <filesystem>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "specialpages/core/editor/editor_config.h"
#include "specialpages/core/generators/entry_page_fills.h"
#include "specialpages/core/generators/script_literals.h"
#include "specialpages/core/lister/data_fields.h"

namespace vlm {

namespace {

// The three definitions go in as one block, so the presence of visits_count alone decides whether
// all three are added.
constexpr const char* kCountingFields =
    "<field name=\"visits_count\" display=\"Visits Count\" type=\"bigint(20)\" opt=\"unsigned NOT NULL default 0\" "
    "it=\"\" system=\"1\">"
    "<field name=\"ranking_count\" display=\"Ranking Count\" type=\"bigint(20)\" opt=\"unsigned NOT NULL default 0\" "
    "it=\"\" system=\"1\">"
    "<field name=\"ranking_total\" display=\"Ranking Total\" type=\"bigint(20)\" opt=\"unsigned NOT NULL default 0\" "
    "it=\"\" system=\"1\">";
constexpr const char* kCategoryField =
    "<field name=\"category\" display=\"Category\" type=\"bigint(20)\" opt=\"unsigned NOT NULL default 1\" it=\"cid\" "
    "system=\"1\">";

// Works on the first occurrence of the anchor. Without the anchor the text stays unchanged, so a
// list that has no comment_count gets no counting fields.
void InsertBefore(std::string& text, const std::string& anchor, const std::string& insert) {
  if (const size_t at = text.find(anchor); at != std::string::npos) text.insert(at, insert);
}

}  // namespace

// Both insertions test for the name first, so completing a list twice adds nothing the second
// time. A list holding date and comment_count comes out as category, date, visits_count,
// ranking_count, ranking_total, comment_count.
std::string CompleteGuestbookFields(std::string fields) {
  if (fields.find("<field name=\"visits_count\"") == std::string::npos)
    InsertBefore(fields, "<field name=\"comment_count\"", kCountingFields);
  if (fields.find("name=\"category\"") == std::string::npos)
    InsertBefore(fields, "<field name=\"date\"", kCategoryField);
  return fields;
}

// Hands the completed definitions back through the parameter, which Generate passes on to the
// language macros. With LINKEDID 92 on page 12, both the definitions and %DATA_ID% come from 92;
// with LINKEDID 0 they come from page 12 itself.
void TGuestbookPage::FillEntryFields(std::string& fields) {
  const int linkedId = IntSetting("LINKEDID");
  const int dataId = linkedId != 0 ? linkedId : PageId;
  // Setting reads this page's own settings, so the linked page has to be asked through the store.
  // That read falls back to an empty text, which the next step turns into the default fields.
  fields = linkedId != 0 ? pageSettingsStore().ReadPageSetting(linkedId, "GUESTBOOK_DFIELDS", "")
                         : Setting("GUESTBOOK_DFIELDS");
  if (fields.empty()) fields = DefaultGuestbookFields();
  fields = CompleteGuestbookFields(fields);
  Script = ReplaceAll(Script, "%DATA_ID%", std::to_string(dataId));
  Script = ReplaceFirst(Script, "%GUESTBOOK_FIELDS%", DataFieldsToPhpArray(fields, true));
}

// Expects the loaded template in Script. The label position is filled before the theme is tested,
// because the placeholder has to go even on a page without a theme.
void TGuestbookPage::FillFormTheme() {
  const std::string theme = Setting("GUESTBOOK_THEME");
  const std::string labels = Setting("GUESTBOOK_THEME_LABELS");
  Script = ReplaceFirst(Script, "%LABELS_POS%", PhpText(labels));
  if (theme.empty()) return;
  std::string css = GetFormTheme(ProgramFolder(), theme);
  // The class text keeps its leading blank: theme "Blue" with labels "left" gives " blue
  // labelsLeft". Other label values add no class.
  std::string formClass = " " + LowerAscii(theme);
  if (labels == "left") formClass += " labelsLeft";
  if (labels == "inside") formClass += " labelsInside";
  if (const std::string width = Setting("GUESTBOOK_FORMWIDTH"); width != "auto")
    css = ".liveFormInner." + Trim(formClass) + "{width:" + AddPxUnit(width) + "}" + css;
  // The search text is the template's exact empty assignment, blanks included. A template that
  // spells it differently keeps its own line.
  Script = ReplaceFirst(Script, "$form_class='';", "$form_class=" + PhpText(formClass) + ";");
  if (!css.empty()) Script = ReplaceFirst(Script, "$form_css='';", "$form_css=" + PhpText(css) + ";");
}

void TGuestbookPage::Generate(bool regenerate) {
  const std::string kindFolder = SharedTemplatesFolder() + "guestbook/";
  InstallLanguageSet(page_type::kGuestbook);
  // A MySQL project without guestbook_mysql_src.php gets guestbook_src.php. Either way the copy is
  // named guestbook.php, so the script's include does not depend on the storage.
  InstallEngineScript(kindFolder, MySql() ? "guestbook_mysql_src.php" : "guestbook_src.php", DataFolder(),
                      "guestbook.php", "guestbook_src.php");
  const std::string output = OutputPath();
  // Stays false when an existing script is kept, since the limit fills that receive it run only
  // inside the branch below.
  bool rssCache = false;
  // With an error code the existence test does not throw; a failed test counts as "missing", and
  // the script is written again.
  std::error_code error;
  if (regenerate || !std::filesystem::exists(output, error)) {
    LoadTemplate(kindFolder + (MySql() ? "guestbook_mysql.php" : "guestbook.php"), kindFolder + "guestbook.php");
    FillTimelineLanguage();
    // The list is applied in the order it is built here, so moving a group can change which
    // occurrence a first-only fill takes.
    std::vector<ScriptFill> fills = EntryHeadFills(*this);
    fills.push_back({"%USECRDATE_INRSS%", PhpText(Setting("USECRDATE_INRSS", "false")), FillMode::kFirst});
    fills.push_back({"%WALL%", SwitchSetting("WALL", "false"), FillMode::kFirst});
    AddNumberAssignment(fills, *this, "timeline_tsize", "TIMELINE_TSIZE", 60);
    AddNumberAssignment(fills, *this, "timeline_init_zoom", "TIMELINE_ZOOM", 0);
    const std::vector<ScriptFill> limits = EntryLimitFills(*this, rssCache);
    fills.insert(fills.end(), limits.begin(), limits.end());
    const std::vector<ScriptFill> tail = EntryTailFills(*this, "$columns=1;", "guestbook", LinkFileName());
    fills.insert(fills.end(), tail.begin(), tail.end());
    Script = ApplyFills(Script, fills);
    // Filled by the next call and read by the language macros after it, so these steps cannot be
    // swapped.
    std::string fields;
    FillEntryFields(fields);
    FillFormTheme();
    // The visitor's own fields get language texts of their own.
    FillLanguageMacros(page_type::kGuestbook, 0, fields);
    FillFeedSettings("rss.ini", true);
    AddProtectionInclude();
    WriteScript(output);
  }
  // Outside the branch, so a kept script still gets its missing data files.
  CreateDataFiles(page_type::kGuestbook, rssCache);
}

}  // namespace vlm
