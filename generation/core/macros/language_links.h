// Language links: "%SITE_LANGUAGE(name,text)%", "%SITELANGUAGES%" and
// "%SITELANGUAGES(n)%" become links written with "%HomePage:name%" macros,
// which ExpandHomepageMacro then turns into each language's start page.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// LanguageList: the SITELANGUAGES field list of URL-encoded names. InFolder:
// the page lies in a folder, so single language links get "../".
std::string ExpandSiteLanguagesMacros(const std::string& html, const std::string& languageList, bool inFolder,
                                      const std::string& currentLanguage);

// "%HOMEPAGE%" (the default language) and "%HOMEPAGE:name%" in any of the
// editor's spellings: the start page link of the language found in Cursor,
// without its first "../" on a root page, or "%PAGE%" in a frameset page.
// Page (may be null) supplies the banner link when UseBannerLink is set.
std::string ExpandHomepageMacro(Dataset* page, bool useBannerLink, Dataset& cursor, const std::string& defaultLanguage,
                                bool rootPage, const std::string& html);

}  // namespace vlm
