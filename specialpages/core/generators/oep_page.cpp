/*
 * Fills the edit script of an online-editable page, or the include text of an editable area.
 * GenerateOepPage chooses the engine by storage, settles the engine and storage placeholders in
 * the shared template, and passes the text to TOepPage::FillTemplate, then writes what comes back.
 * FillTemplate itself writes no page script; it returns the text, which also remains in Script.
 * Both set USEEDITOR on the caller's settings object, so the change outlasts the call.
 */
#include "specialpages/core/generators/oep_page.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "specialpages/core/generators/script_fill.h"
#include "specialpages/core/generators/script_literals.h"

namespace vlm {

namespace {

// Compared literally, blanks and quote included, to tell whether a script already has the include.
constexpr const char* kIncludeOpening = "<?php $thispage_id = \"";

}  // namespace

std::string TOepPage::FillTemplate(const std::string& templateText, bool isGallery, bool contentBuilder) {
  Script = templateText;
  // Taken from the page record, because settingsKind_ is overridden next and the test at the end
  // still needs the real kind.
  const int pageType = PageTypeOf(*DataSet);
  // An editable area of an ordinary page is set as an editable page is.
  settingsKind_ = page_type::kOnlineEditable;
  const std::string link = LinkFileName();
  FillEditorMacros();
  FillPathMacros(false);
  FillFrame();
  settings_.USEEDITOR = true;

  using enum FillMode;
  // On page 92, %ID% and %id% both become 92, while the link name goes in as a quoted literal:
  // 12_calendar.php gives "12_calendar.php" with nothing escaped.
  std::vector<ScriptFill> fills = {
      {"%ID%", std::to_string(PageId), kAllAnyCase},
      {"%PAGENAMESCRIPT%", PhpText(link), kAll},
  };
  // The template carries the false assignments, so a mode that is off needs no fill.
  if (isGallery) fills.push_back({"$is_gallery=false;", "$is_gallery=true;", kFirst});
  if (contentBuilder) fills.push_back({"$contentBuilder=false;", "$contentBuilder=true;", kFirst});
  fills.push_back(
      {"%LANGUAGE_LABELS%",
       specialPageServices().BuildPageLangArray(false, "", "", LanguageIndex, page_type::kOnlineEditable, ""), kFirst});
  fills.push_back({"%USER_DEP%", SwitchSetting("USER_DEP"), kAll});
  fills.push_back({"%USER_DEP_MENU%", SwitchSetting("USER_DEP_MENU"), kAll});
  fills.push_back({"%OEP_DIRECT%", SwitchSetting("OEP_DIRECT"), kAll});
  // Compared exactly with "TRUE", while OPACITY below is read through ParseBoolExpr.
  if (Setting("OEP_MINI") == "TRUE") fills.push_back({"$editor_buttons_set=0", "$editor_buttons_set=2", kFirst});
  if (ParseBoolExpr(Setting("OPACITY"))) fills.push_back({"$opacity = false;", "$opacity = true;", kFirstAnyCase});
  Script = ApplyFills(Script, fills);

  // Only the page's own script includes the administration; an editable area
  // of an ordinary page, or a script that has the include already, does not.
  if (pageType == page_type::kOnlineEditable && Script.find(kIncludeOpening) == std::string::npos)
    AddProtectionInclude();
  return Script;
}

void GenerateOepPage(Dataset& page, TWebIni& settings, int mobile) {
  const std::string folder = GetPageFolder(page, false);
  settings.USEEDITOR = true;
  const std::string engine = settings.MYSQL_ENABLED ? "vlmedit_mysql" : "vlmedit_innova";
  const std::string shared = SharedTemplatesFolder();
  // One page template serves both stores; it names the engine it includes.
  std::string templateText = LoadTextFile(shared + "vlmedit_innova.php");
  // These two placeholders are settled here because the fill list in FillTemplate does not contain
  // them.
  templateText = ReplaceAll(templateText, "%ENGINE%", engine);
  templateText = ReplaceAll(templateText, "%STORAGE%", settings.MYSQL_ENABLED ? "mysql" : "files");
  TOepPage oep(page, settings, mobile);
  // The installed name follows the engine, not the source found. A MySQL project without
  // vlmedit_mysql_src.php gets the innova source saved as vlmedit_mysql.php, the name already
  // written for %ENGINE%.
  InstallEngineScript(shared, engine + "_src.php", oep.DataFolder(), engine + ".php", "vlmedit_innova_src.php");
  const std::string script = oep.FillTemplate(templateText, false, false);
  SaveTextFileIfChanged(oep.WebFolder() + folder + oep.LinkFileName(), script, false);
}

}  // namespace vlm
