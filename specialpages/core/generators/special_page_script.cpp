/*
 * Supplies the steps the special-page generators share: reading settings, making PHP literals of
 * them, filling the template and writing the result. Settings go through SettingIn, which adds the
 * defaults of the page kind, and then through the literal functions. The filling steps rewrite
 * Script in place; LoadTemplate replaces it whole and so has to come before them, with WriteScript
 * at the end. Paths and the storage choice come from the project's settings, held by reference, so
 * those must outlive the object.
 */
#include "specialpages/core/generators/special_page_script.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_data_files.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/settings/php_key_value_array.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/generators/script_literals.h"
#include "specialpages/core/generators/social_comments_box.h"
#include "specialpages/core/generators/special_page_frame.h"
#include "specialpages/core/generators/template_submenu_line.h"
#include "specialpages/core/languages/lang_set_file.h"
#include "specialpages/core/settings_panel/setting_defaults.h"

namespace vlm {

namespace {

// The timeline's own names of some interface languages; a few it does not
// know fall back to English.
std::string TimelineCode(const std::string& interfaceCode) {
  // Lower-casing first lets "DA" match "da" and come out as "dk". A code not listed passes through
  // in lower case.
  const std::string code = LowerAscii(interfaceCode);
  if (code == "da") return "dk";
  if (code == "cs") return "cz";
  if (code == "bp") return "pt-br";
  if (code == "zh") return "zh-ch";
  if (code == "fi" || code == "sv" || code == "he" || code == "et" || code == "uk") return "en";
  return code;
}

// The code is written into a quoted PHP assignment without escaping, so just lower-case letters
// and hyphens are accepted: "pt-br" passes, "pt_br" does not.
bool IsLanguageCode(const std::string& code) {
  if (code.empty()) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
  return true;
}

// A missing column and a null value both give an empty text.
std::string TextOfField(Dataset& page, const char* column) {
  const auto field = page.FindField(column);
  return field && !field->IsNull() ? field->AsString() : std::string();
}

}  // namespace

std::string SharedTemplatesFolder() { return ProgramFolder() + "webtemplates/___shared/"; }

void InstallEngineScript(const std::string& sourceFolder, const std::string& sourceName, const std::string& dataFolder,
                         const std::string& destName, const std::string& fallbackName) {
  std::string source = sourceFolder + sourceName;
  // The fallback changes the source alone; the destination name stays the one the caller's script
  // includes.
  if (!PathExists(source) && !fallbackName.empty()) source = sourceFolder + fallbackName;
  if (!PathExists(source)) return;
  EnsureFolder(dataFolder);
  CopyFileIfChanged(source, dataFolder + destName);
}

// The kind is read from the record once, here. A subclass may change settingsKind_ later, as
// TOepPage does, and settings read after that use the other kind's defaults.
SpecialPageScript::SpecialPageScript(Dataset& page, TWebIni& settings, int mobile)
    : TPage(mobile, page), settings_(settings), settingsKind_(PageTypeOf(page)) {}

// The block is the settings text to search. The project's mail addresses go along for defaults
// that need them, and an empty block leaves just the defaults.
std::string SpecialPageScript::SettingIn(const std::string& block, const std::string& key,
                                         const std::string& fallback) const {
  return sp_panel::SettingOrDefault(block, settingsKind_, key,
                                    {.notify = settings_.GetDefaultEmail(), .sender = settings_.GetDefaultEmailFrom()},
                                    fallback);
}

std::string SpecialPageScript::Setting(const std::string& key, const std::string& fallback) const {
  return SettingIn(PageSettings, key, fallback);
}

// Decoding comes before escaping, so a stored %24 becomes "$" and reaches the script as \x24.
std::string SpecialPageScript::SubjectLiteral(const std::string& key, const std::string& fallback) const {
  return PhpText(UrlDecode(Setting(key, fallback)));
}

// The marks are replaced between decoding and escaping: "Hi##Bob" ends as Hi\x0D\x0ABob. Replacing
// after the escaping would put raw line breaks into the literal.
std::string SpecialPageScript::MessageLiteral(const std::string& key, const std::string& fallback) const {
  return PhpText(ReplaceAll(UrlDecode(Setting(key, fallback)), "##", "\r\n"));
}

std::string SpecialPageScript::SwitchSetting(const std::string& key, const std::string& fallback) const {
  return PhpSwitch(Setting(key, fallback));
}

// A stored text that is no number gives the default's number.
std::string SpecialPageScript::NumberSetting(const std::string& key, const std::string& fallback) const {
  // The inner call searches an empty block and so finds the default. A stored "12px" with default
  // "60" gives 60; if the default is no number either, the result is 0.
  return PhpNumber(Setting(key, fallback), PhpNumber(SettingIn("", key, fallback), "0"));
}

int SpecialPageScript::IntSetting(const std::string& key, const std::string& fallback) const {
  return ParseInt(Setting(key, fallback), 0);
}

std::string SpecialPageScript::WebFolder() const { return settings_.ProjectFolder() + "web/"; }

bool SpecialPageScript::MySql() const { return settings_.MYSQL_ENABLED; }

std::string SpecialPageScript::LinkFileName() { return GetPageLinkFileName(*DataSet, &dm().tabWeb_clone); }

std::string SpecialPageScript::OutputPath() { return WebFolder() + ScriptFolder + LinkFileName(); }

// Discards whatever Script held, so fills made before this call are lost.
void SpecialPageScript::LoadTemplate(const std::string& path, const std::string& fallbackPath) {
  // The fallback is taken only when the first path is missing and a fallback was given.
  Script = LoadTextFile(PathExists(path) || fallbackPath.empty() ? path : fallbackPath);
  FillEditorMacros();
  FillPathMacros(false);
  FillFrame();
  Script = ReplaceAll(Script, "%STORAGE%", MySql() ? "mysql" : "files");
  // The template's own markup, which the script keeps in a nowdoc.
  Script = ReplaceAllNoCase(Script, "%SMENU_LINE%", TemplateSubmenuLine(settings_));
}

// Escaping also covers the percent signs, so the box's %PAGE_URL% stands in the script as
// \x25PAGE_URL\x25. Later fills do not match it, and PHP restores it when the script runs.
std::string SpecialPageScript::SocialCommentsSetting() const {
  return PhpText(SocialCommentsBox(ParseBoolExpr(Setting("FB_COMMENTS", "FALSE")), settings_.FACEBOOKAPI_ID));
}

// A frame such as documents/92.html keeps its slash and dot and just gains quotes.
void SpecialPageScript::FillFrame() { Script = ReplaceAll(Script, "%FRAME%", PhpText(SpecialPageFrameFile(*DataSet))); }

void SpecialPageScript::InstallLanguageSet(int pageType) { InstallLangSetFile(settings_, pageType); }

void SpecialPageScript::FillTimelineLanguage() {
  const std::string code = TimelineCode(settings_.GetInterfaceLanguageCode(LanguageIndex));
  // English is what the template already says, and a code of unexpected form leaves it so. "cs"
  // goes on as "cz", while "fi" has become "en" and stops here.
  if (code == "en" || !IsLanguageCode(code)) return;
  Script = ReplaceAll(Script, "$timeline_lang=\"en\"", "$timeline_lang=\"" + code + "\"");
}

void SpecialPageScript::FillFeedSettings(const std::string& sharedFile, bool withTitle) {
  // The array's texts come escaped for PHP's double quotes already. The page's
  // title and description go in as plain text: the feed and the page's head
  // escape them for their own markup, once.
  std::string array = BuildPhpKeyValueArray(sharedFile, PageSettings, "RSSSETTINGS");
  if (array.ends_with(',')) array.pop_back();
  if (withTitle) {
    // The samples already stand inside quoted strings, so the content form without its own quotes
    // is used. An empty title or description simply removes the sample.
    array = ReplaceFirst(array, "Type title here...", PhpTextContent(TextOfField(*DataSet, "W_WAPPAGE")));
    array = ReplaceFirst(array, "Type description here...", PhpTextContent(TextOfField(*DataSet, "W_METADESCRIPTION")));
  }
  // Comes last because the samples are replaced in the array alone, before it becomes part of the
  // script.
  Script = ReplaceAllNoCase(Script, "%RSSSETTINGS%", array);
}

void SpecialPageScript::WriteScript(const std::string& path) { SaveTextFileIfChanged(path, Script, false); }

// Does nothing in a MySQL project; otherwise the page number tells the data files apart.
void SpecialPageScript::CreateDataFiles(int pageType, bool rssCache) {
  if (!MySql()) CreatePageDataFiles(pageType, std::to_string(PageId), rssCache, settings_.ProjectFolder());
}

}  // namespace vlm
