// Template blocks looked up along three places: the project's own override
// folder, the project's template folder, and the program's shared template
// folder (AppFolder + "webtemplates/___shared/"). A template block holding
// "USEMAINSITE.INI[Other]" sends the lookup on to block Other of the shared
// file. Folder texts end with "/"; an empty folder is skipped.
#pragma once
#include <string>

namespace vlm {

// Block Key of "site.ini" along the chain, matched exactly. The file texts are
// cached per path until cleared (below), since pages ask for many blocks.
std::string GetSiteIniSection(const std::string& folder, const std::string& appFolder, const std::string& key,
                              const std::string& overrideFolder = "", bool doTrim = false);

// The same chain for any ini file, read from disk at every call, the block
// names matched without regard to case.
std::string GetTemplateIniSection(const std::string& iniName, const std::string& folder, const std::string& appFolder,
                                  const std::string& key, const std::string& overrideFolder = "", bool doTrim = false);

// A form field's markup from "request.ini": block Key, or Key + "-" +
// languageCode for languages other than "" and "US"; with closeOptions open
// "<option" lines get "</option>"; the first "%FIELDNAME%" and "%ID%" are
// filled in. Every line ends with CRLF.
std::string ReadRequestIniSection(const std::string& folder, const std::string& appFolder,
                                  const std::string& overrideFolder, const std::string& key,
                                  const std::string& languageCode, bool closeOptions, const std::string& fieldName,
                                  const std::string& id);

// The cache's clearings: opening a project clears all, installing a template
// the template text, saving the project's own blocks the override text.
void ClearSiteIniCache();
void ClearSiteIniTemplateText();
void ClearSiteIniOverrideText();

// The shared "site.ini" text through the same cache (loaded when empty).
std::string SharedSiteIniText(const std::string& appFolder);

}  // namespace vlm
