// Services the site model calls that page generation and the special pages
// provide. They register their implementations at start-up; until then the
// headless defaults answer empty texts and 0.
#pragma once
#include <string>

namespace vlm {

class Dataset;

class PageGenerationServices {
 public:
  virtual ~PageGenerationServices() = default;
  // "../" + folder + file of the page the cursor stands on (script names for
  // the special page kinds), as UTF-8; FileName receives the file part.
  virtual std::string GetPageRelativeLink(const std::string& projectFolder, Dataset& page, std::string& fileName);
  // The page's mobile detection mode: 0 none, 1 phone detection, 2 mobile detection.
  virtual int PageHasMobileDetection(Dataset& page, bool force);
  // Generates the page the cursor stands on into the web folder at once.
  virtual void RenderPage(Dataset& page) {}
  // Refreshes / removes the page's lines in the site's bookmark list.
  virtual void UpdatePageBookmarks(int pageId) {}
  virtual void DeletePageBookmarks(int pageId) {}
  // Regenerates one language's menus at once.
  virtual void RebuildLanguageMenus(const std::string& language, bool refreshPreview, bool firstLevel) {}
  // Rewrites the project's sitemap.ini and the site's sitemap.php.
  virtual void WriteSiteIndexFiles(const std::string& projectFolder) {}
  // The menu item id of a page ("mi_" + W_ID) and of a category; "" while
  // generation is not installed.
  virtual std::string GetMenuItemId(int pageId) { return {}; }
  virtual std::string GetCategoryMenuId(const std::string& language, const std::string& menu,
                                        const std::string& suffix) {
    return {};
  }
};

// The modes of BuildGlobalLangArrays, as bits of its options: every site
// language's search or registration texts, the form labels of every language
// (forms and all languages together), else one language's month names, with
// its form labels when kLangArraysForms is set.
enum LangArraysOption : int {
  kLangArraysSearch = 1,
  kLangArraysRegistration = 2,
  kLangArraysForms = 4,
  kLangArraysAllLanguages = 8,
};

class SpecialPageServices {
 public:
  virtual ~SpecialPageServices() = default;
  // PHP array body of a special page's interface texts for one language.
  virtual std::string BuildPageLangArray(bool userKeys, const std::string& pageSettings, const std::string& settingName,
                                         int languageIndex, int pageType, const std::string& extraKeys);
  // PHP array text of the global language set; Options are LangArraysOption bits.
  virtual std::string BuildGlobalLangArrays(int options, int languageIndex, int charset);
  // A "|" value list turned into a PHP array body by a shared template's keys.
  virtual std::string BuildSettingsArray(const std::string& values, const std::string& templateFile);
  // A new special page's generator writes its first output (its scripts and
  // data files) right after the page was added.
  virtual void GenerateFirstOutput(int pageType) {}
};

PageGenerationServices& pageGenerationServices();
PageGenerationServices* setPageGenerationServices(PageGenerationServices* services);
SpecialPageServices& specialPageServices();
SpecialPageServices* setSpecialPageServices(SpecialPageServices* services);

}  // namespace vlm
