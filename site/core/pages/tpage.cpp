/*
 * Collects a page record's values at construction, then rewrites Script in place, one group of
 * placeholders per method. Several methods still read the record through DataSet, so the cursor
 * has to stay on the page for as long as the object is used. Each method works on whatever Script
 * holds at that moment: the template must be set first, and text put in by one call is open to the
 * replacements of the next.
 */
#include "site/core/pages/tpage.h"

#include "foundation/core/web/html_charset.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_backgrounds.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/ports/page_services.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

// The names of the custom fields whose tags carry system="0", each + "|".
std::string CustomFieldNames(std::string definitions) {
  std::string names;
  // Each tag found is erased from the local copy, so searching from the start again finds the next
  // one. A tag with name="size" and system="0" adds "size|"; a tag that is never closed takes the
  // rest of the text and ends the loop.
  for (size_t at = definitions.find("<field name"); at != std::string::npos; at = definitions.find("<field name")) {
    const size_t end = definitions.find('>', at);
    const std::string tag = definitions.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
    definitions.erase(at, tag.size());
    if (tag.find("system=\"0\"") != std::string::npos) names += ExtractBetweenCS(tag, "name=\"", "\"") + "|";
  }
  return names;
}

}  // namespace

TPage::TPage(int mobile, Dataset& dataSet) : Mobile(mobile), DataSet(&dataSet) {
  Charset = GetPageCharset(dataSet);
  PageId = dataSet.FieldByName("W_ID").AsInteger();
  PageFolder = GetPageFolder(dataSet, false);
  ScriptFolder = GetPageScriptFolder(dataSet, false);
  FileName = GetPageFileName(dataSet, &dm().tabWeb_clone, false);
  Language = dataSet.FieldByName("W_LANGUAGE").AsString();
  // Needs Language, just as RelPath below needs PageFolder and PageSettings needs PageId, so these
  // assignments cannot be reordered freely. With no settings the index stays 0.
  if (const TWebIni* settings = WebIni()) LanguageIndex = settings->GetLanguageIndex(Language);
  RelPath = PageFolder.empty() ? "" : "../";
  PageSettings = pageSettingsStore().GetPageSettings(PageId);
}

std::string TPage::GetEncodingName(int charset) const {
  const TWebIni* settings = WebIni();
  // Missing settings also give UTF-8, so the charset number counts only in a project that has
  // UNICODE2 off.
  return settings == nullptr || settings->UNICODE2 ? "UTF-8" : GetHtmlCharset(charset);
}

void TPage::FillLanguageMacros(int pageType, int languageOptions, const std::string& customFields) {
  SpecialPageServices& services = specialPageServices();
  const std::string names = CustomFieldNames(customFields);
  // The script counts languages from 0: index 1 becomes 0, and an unknown language, index 0,
  // becomes -1.
  Script = ReplaceAll(Script, "%LANGUAGE_ID%", std::to_string(LanguageIndex - 1));
  Script = ReplaceAll(Script, "%LANGUAGE%",
                      services.BuildPageLangArray(false, PageSettings, "LANGUAGE_NEW", LanguageIndex, pageType, names));
  Script = ReplaceAll(Script, "%LANGUAGE_USER%",
                      services.BuildPageLangArray(true, PageSettings, "LANGUAGE_USER", LanguageIndex, pageType, names));
  Script = ReplaceFirst(Script, "%LANGUAGE_USER_COMMON%",
                        services.BuildGlobalLangArrays(languageOptions, LanguageIndex, Charset));
}

void TPage::FillPathMacros(bool rootFlag) {
  Script = ReplaceAll(Script, "%PAGE_ENCODING%", GetEncodingName(Charset));
  Script = ReplaceFirst(Script, "%MOBILEMODE%",
                        std::to_string(pageGenerationServices().PageHasMobileDetection(*DataSet, false)));
  // With rootFlag set even a page in the root folder, whose RelPath is empty, gets "../".
  Script = ReplaceAll(Script, "%RELPATH%", rootFlag ? "../" : RelPath);
  // A page in "news/" gets "../news/", a root page the empty string.
  const std::string dir = PageFolder.empty() ? "" : "../" + PageFolder;
  Script = ReplaceAll(Script, "%PAGEDIR%", dir);
  Script = ReplaceAllNoCase(Script, "%PAGEDIR_REL%", dir);
  // Cuts the member itself, so whoever reads FileName after this call sees "about" for
  // "about.html". A ".php" name stays whole. The 5 is the length of ".html".
  if (const size_t at = FindAsciiNoCase(FileName, ".html"); at != std::string::npos) FileName.erase(at, 5);
  Script = ReplaceFirst(Script, "%PAGENAME%", FileName);
  // Matches this exact spelling only, so a template has to write the assignment without spaces.
  if (GetPageBidiMode(*DataSet) == 1) Script = ReplaceAll(Script, "$rtl=false;", "$rtl=true;");
  // The two switches go into the script in their plain forms only, as code
  // or inside a literal alike: a stored text never becomes PHP.
  const bool catInMenu = ParseBoolExpr(GetTextValue(PageSettings, "CATINMENU", "FALSE"));
  Script = ReplaceFirst(Script, "%CATINMENU%", BoolToText(catInMenu));
  // Changes the shared settings, not just this page: one page with the switch on turns it on, and
  // a page with it off does not turn it back.
  if (catInMenu)
    if (TWebIni* settings = WebIni()) settings->CATINMENU = true;
  Script = ReplaceFirst(Script, "%SUBCATINMENU%",
                        BoolToText(ParseBoolExpr(GetTextValue(PageSettings, "SUBCATINMENU", "FALSE"))));
}

void TPage::AddProtectionInclude() {
  if (!OptionalTrue(*DataSet, "W_PROTECT")) return;
  // The id is assigned ahead of the include so that the included script can read it. RelPath makes
  // the path "../documents/centraladmin.php" for a page in a folder and
  // "documents/centraladmin.php" for one in the root.
  Script = ReplaceFirstNoCase(Script, "<?php",
                              "<?php $thispage_id = \"" + std::to_string(PageId) + "\"; include_once \"" + RelPath +
                                  "documents/centraladmin.php\";\r\n");
}

void TPage::FillEditorMacros() {
  // These two defaults stand when there are no settings to ask.
  std::string editorLanguage = "english";
  std::string tinyCode = "en";
  const TWebIni* settings = WebIni();
  if (settings != nullptr) {
    const std::u16string language = codepage::Utf8ToUtf16(Language);
    settings->GetInnovaLanguage(language, LanguageIndex, editorLanguage);
    // Only the two Tiny editors look up a code of their own; for any other editor both
    // placeholders get the same language name.
    if (settings->EDITOR_TYPE == "TINY" || settings->EDITOR_TYPE == "TINY4")
      settings->GetTinyLanguage(language, LanguageIndex, tinyCode);
    else
      tinyCode = editorLanguage;
  }
  Script = ReplaceAll(Script, "%EDITOR_LANGUAGE%", editorLanguage);
  Script = ReplaceAll(Script, "%TINY_LANG_CODE%", tinyCode);
  // A background set in the settings wins: the placeholder is then emptied instead of taking the
  // page's own background CSS.
  const bool ownBackground = settings != nullptr && !settings->EDITOR_BG.empty();
  Script = ReplaceAllNoCase(Script, "%EDITOR_BACKGROUND%", ownBackground ? "" : GetPageBackgroundCss(*DataSet));
}

}  // namespace vlm
