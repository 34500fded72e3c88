// Reading web.ini into the members: every key with its default, then the
// corrections that depend on other keys or on the project's files.
#include <cmath>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/encoding/scramble.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/settings/settings_folders.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/setting_value.h"
#include "site/core/settings/settings_lines.h"
#include "site/core/settings/web_ini.h"
#include "site/core/settings/web_ini_services.h"

namespace vlm {
namespace {

// Visitor-counter identifiers of the sample projects shipped with the program;
// a copied sample must not count its visits there.
constexpr std::string_view kSampleCounterIds[] = {"vlm-sample-site-1", "vlm-sample-site-2"};

// The day count of now, "." as separator in any locale, at most 15
// significant digits, the separator removed ("45678.521412037" → "45678521412037").
std::string NewProjectId() {
  std::string id = DayCountText(NowDateTime());
  std::erase(id, '.');
  return id;
}

// A default of the form "@KEY" is the current value of another key. That key must exist, since the
// lookup result is used unchecked, and must come earlier in the key list, or its value from before
// this load is taken.
std::string DefaultOf(const WebIniValues& values, const WebIniKey& key) {
  if (key.defaultText.starts_with('@')) return WebIniValueText(values, *FindWebIniKey(key.defaultText.substr(1)));
  if (key.name == "CA_PASSWORD") {
    // Asked for at run time, so it cannot stand in the constant table. An empty password stays
    // empty instead of being scrambled.
    std::string password = webIniServices().defaultAdminPassword();
    return password.empty() ? std::string() : ScrambleText(password);
  }
  return std::string(key.defaultText);
}

}  // namespace

// The order counts: the corrections read members and files in the template folder, the language
// lists need SITELANGUAGES, and the output values are taken last, from the corrected members.
void TWebIni::LoadSettings() {
  SettingsLines lines = ReadRecoveredLines();
  ReadKeys(lines);
  SetTemplateValues();
  ApplyCorrections(lines);
  CompleteLanguageLists(lines);
  SetOutputValues();
}

void TWebIni::ReadKeys(const SettingsLines& lines) {
  WebIniValues& values = *this;
  for (const WebIniKey& key : WebIniKeys()) {
    if (key.Has(kWrittenOnly)) continue;
    // Worked out for each key in file order, so an "@" default sees values already read.
    std::string fallback = DefaultOf(values, key);
    std::string text = lines.Value(key.name, fallback);
    // A missing key has its default by now; this covers a key that is present but blank.
    if (key.Has(kEmptyToDefault) && TrimView(text).empty()) text = fallback;
    if (key.type == WebIniType::Text) {
      // Decoding comes first, so the folder step sees the real path. "img\out" becomes "img/out/",
      // while an empty folder stays empty and does not turn into "/".
      if (key.Has(kEscaped)) text = UrlDecode(text);
      if (key.Has(kFolder) && !text.empty()) text = IncludeTrailingSlash(ToSlashPath(text));
    }
    std::visit([&](auto member) { ParseSetting(values.*member, text, fallback); }, key.member);
  }
  // Set the same on every load, whatever was read, so a repeated load starts without leftovers;
  // SetTemplateBackground fills the background tag again later.
  TEMPLATE_BACKGROUNDTAG.clear();
  CSS_USEFTTYPE3 = true;
  RVE_DROP_ID = 0;
  footerRuleCache.clear();
}

void TWebIni::ApplyCorrections(const SettingsLines& lines) {
  if (WEBDEFTEMPLATE_VERSION == 0)
    WEBDEFTEMPLATE_VERSION = ParseInt(ReadFileValue(projectTemplateFolder + "site.ini", "VERSION", "0"), 0);
  // Looks into the template only when the key is missing; a stored FALSE is kept.
  if (!lines.Find("WEBTEMPLATE_NAV"))
    WEBTEMPLATE_NAV = FileContainsText("<nav", projectTemplateFolder + "noframes.html");
  if (WEBTEMPLATE_ART_V4_RESP) TEMPLATE_RESPONSIVE = false;
  if (TEMPLATE_LOGIN_TEMPLATE.empty() && TEMPLATE_LOGIN_TYPE > 0)
    TEMPLATE_LOGIN_TEMPLATE = TEMPLATE_LOGIN_TYPE == 1 ? "top" : "left";
  // Made only when none is stored, so a saved project keeps its identifier.
  if (PROJECTID.empty()) PROJECTID = NewProjectId();
  // Too small a value is replaced by the default, not raised to the limit: 99 becomes 194, 100
  // stays.
  if (SPLITTER_WEB < 100) SPLITTER_WEB = 194;
  if (ASSET_DEF_SIZE < 200) ASSET_DEF_SIZE = 600;
  if (EDITOR_BG == "none") EDITOR_BG.clear();
  if (MOBILECSS_USEDGOOGLEFONTS == "none") MOBILECSS_USEDGOOGLEFONTS.clear();
  if (SEARCH_DIRS.find(';') != std::string::npos) SEARCH_DIRS.clear();
  for (std::string_view sample : kSampleCounterIds)
    if (HDID == sample) HDID.clear();
  COMPANYURL = NormalizeFolderUrl(COMPANYURL, true);
  // Tested after normalizing, so an address reduced to the bare scheme counts as none.
  if (COMPANYURL == "http://") COMPANYURL.clear();
  if (SESSIONS_SAVE_PATH == "%SESSIONS_SAVE_PATH%") SESSIONS_SAVE_PATH.clear();
  AnchorProjectFolders(*this, projectFolder_, WebIniPath());
  // Filled in after the project folders are anchored, because this default lies in the program
  // folder.
  if (BACKUPDIR.empty()) BACKUPDIR = ProgramFolder() + "backup/";
  SetFloatLoginDefinition();
  SetTemplateBackground();
}

// Passes settings to the shared output values. tagEnd is worked out here, so a later change of
// HTML_OUTPUT does not reach it until this runs again.
void TWebIni::SetOutputValues() const {
  ProjectOutputValues& out = projectOutputValues();
  out.tagEnd = HTML_OUTPUT == "XHTML" ? " />" : ">";
  out.htmlOutput = HTML_OUTPUT;
  out.html5ParagraphTag = HTML5_P2;
  out.printCss = SMART_PRINT;
  out.html5Shiv = IE8_SUPPORT;
  out.textSizeEm = TEXTSIZE_EM;
  out.textSizeEmBase = TEXTSIZE_EM_BASE;
  out.unicode = UNICODE2;
  out.templateClassPrefix = ART_PREFIX;
}

}  // namespace vlm
