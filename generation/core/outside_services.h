// What page generation asks of subsystems that come later in the build order
// (the site back-end, plugins, …). Each installs its real services at
// start-up; until then the defaults pass the text through and do nothing,
// each noting that it answered (default_answers.h).
#pragma once
#include <string>
#include <vector>

#include "generation/core/default_answers.h"

namespace vlm {

class Dataset;

class OutsideServices {
 public:
  virtual ~OutsideServices() = default;
  // The site back-end: the photo-upload scripts of gallery areas into the site.
  virtual void InstallPhotoUploadScripts() { NoteDefaultAnswer("InstallPhotoUploadScripts"); }
  // The site back-end: the online-editable page include filled for the page.
  virtual std::string FillOepInclude(const std::string& text, bool gallery, bool contentBuilder) {
    NoteDefaultAnswer("FillOepInclude");
    return text;
  }
  // Template editing: the file of a language's headline picture for a
  // category ("" until installed) and the picture rendered into it.
  virtual std::string GetHeadlineImagePath(const std::string& language, const std::string& category) {
    NoteDefaultAnswer("GetHeadlineImagePath");
    return {};
  }
  virtual void RenderHeadlineImage(const std::string& category, const std::string& language) {
    NoteDefaultAnswer("RenderHeadlineImage");
  }

  // The page editor: the accordion toggle script of table blocks fixed for
  // the page, and the table-block kinds the page uses noted for the build.
  virtual std::string FixToggleScript(int pageType, int pageId, const std::string& html) {
    NoteDefaultAnswer("FixToggleScript");
    return html;
  }
  virtual void DetectUsedBlocks(const std::string& html) { NoteDefaultAnswer("DetectUsedBlocks"); }

  // Plugins: slideshows, image-map slideshows and Flash media links.
  struct MediaFolders {
    std::string projectFolder, templateFolder, programFolder;
  };
  virtual std::string AddSlideshowScripts(const std::string& html, const MediaFolders& folders, int pageType,
                                          const std::string& pageFolder) {
    NoteDefaultAnswer("AddSlideshowScripts");
    return html;
  }
  virtual std::string ExpandSlideshows(int fragmentMode, bool footer, const std::string& html,
                                       const MediaFolders& folders) {
    NoteDefaultAnswer("ExpandSlideshows");
    return html;
  }
  virtual std::string BuildMapSlideshows(const std::string& html, const MediaFolders& folders) {
    NoteDefaultAnswer("BuildMapSlideshows");
    return html;
  }
  virtual std::string ExpandMediaLinks(const std::string& html, const MediaFolders& folders,
                                       const std::string& pageFolder, int pageType) {
    NoteDefaultAnswer("ExpandMediaLinks");
    return html;
  }
  virtual std::string InsertSwfObjectScript(const std::string& html, const MediaFolders& folders, bool rootPage) {
    NoteDefaultAnswer("InsertSwfObjectScript");
    return html;
  }

  // The site back-end: a shop or lister page (types 181-187, 190-192)
  // generated into its page; Page stands on its record.
  virtual std::string GenerateListerPage(Dataset& page, const std::string& html, int pageType) {
    NoteDefaultAnswer("GenerateListerPage");
    return html;
  }
  // The site back-end: every conditional macro of a page whose script decides
  // them at run time (ConditionsDecidedAtRunTime) rewritten into the form the
  // scripts read.
  virtual std::string TranslateIfMacros(const std::string& html) {
    NoteDefaultAnswer("TranslateIfMacros");
    return html;
  }
  // The site back-end: the PHP files of a calendar (136), guestbook (144),
  // blog (137, 138, 143) or survey (147) page; the page text is unchanged.
  virtual void GenerateSpecialPage(Dataset& page, const std::string& html, int pageType, bool menuLevelOne) {
    NoteDefaultAnswer("GenerateSpecialPage");
  }
  // Plugins: the plugin markers ("<PLUGIN>" … "<\PLUGIN>") of a page expanded.
  struct PluginRequest {
    Dataset* page = nullptr;  // positioned on the page; null for previews
    std::string templateFolder, extraParameters, webFolderPath, projectFolder, fileName, pageFolder, category;
    int pageType = 0;
    int charset = 0;
    bool editableArea = false;
    bool randomizerEntry = false;
    std::string pluginFolder;
  };
  virtual std::string ExpandPagePlugins(const std::string& html, const PluginRequest& request) {
    NoteDefaultAnswer("ExpandPagePlugins");
    return html;
  }
  // Object dialogs: tooltip markers become classes with their start-up
  // scripts; the tooltip styles the page uses are added to usedStyles.
  virtual std::string InsertTooltipScripts(const std::string& html, int pageType, const std::string& pageFolder,
                                           std::string& usedStyles) {
    NoteDefaultAnswer("InsertTooltipScripts");
    return html;
  }
  // The page editor: framed boxes ("<BORDER=") from the template's box
  // templates; variant "r" for randomizer entries and editable areas, else "a".
  virtual std::string ConvertBorderTags(const std::string& html, const std::string& variant,
                                        const std::string& pageFolder) {
    NoteDefaultAnswer("ConvertBorderTags");
    return html;
  }
  // The site back-end: the "<FORM_BODY>" blocks of a page become forms.
  struct FormRequest {
    Dataset* page = nullptr;
    bool editableArea = false;
    bool mobile = false;
    int charset = 0;
    int pageType = 0;
    std::string fileName, language;
  };
  virtual std::string ConvertForms(const std::string& html, const FormRequest& request) {
    NoteDefaultAnswer("ConvertForms");
    return html;
  }
  // The site back-end: the edit script of an online-editable page.
  virtual void GenerateOepPage(Dataset& page, bool mobile) { NoteDefaultAnswer("GenerateOepPage"); }

  // The site back-end: the PHP array text of a language's site-search
  // labels; the English labels until it is installed.
  virtual std::string BuildSearchLangArray(const std::string& language, int charset);

  // Plugins: a randomizer area's HTML for a page (the entries of the
  // category, of the page key or of the language), the CSS it needs handed
  // out apart; and the features the output needs noted for the page. The
  // category and language are the page's in UTF-8, as entries are linked.
  virtual std::string BuildRandomizerOutput(const std::string& randomizer, const std::string& categoryOrLanguage,
                                            const std::string& pageKey, const std::string& pagePath, std::string& css,
                                            bool& areaExpanded, bool& needsSwfObject) {
    NoteDefaultAnswer("BuildRandomizerOutput");
    return {};
  }
  virtual void CollectRandomizerOptions(const std::string& randomizer, const std::string& html,
                                        const std::string& projectFolder, std::string& tooltipClasses,
                                        bool& needsFramedTable, bool& needsTooltips, bool& needsSwfObject,
                                        const std::string& category) {
    NoteDefaultAnswer("CollectRandomizerOptions");
  }
  // Plugins: every template area's randomizer regenerated for the template
  // just applied.
  virtual void UpdateAreaRandomizers() { NoteDefaultAnswer("UpdateAreaRandomizers"); }
  // Template editing: the headline pictures of the banner files rendered for
  // every language (with Force also those already there).
  virtual void RegenerateBannerImages(bool force) { NoteDefaultAnswer("RegenerateBannerImages"); }
  // Template editing: the start-up script of one tooltip style, with the
  // project's tooltip settings; "" until installed.
  virtual std::string MakeTooltipScript(const std::string& styleName) {
    NoteDefaultAnswer("MakeTooltipScript");
    return {};
  }
  // Template editing: the names of the project's tooltip styles; the two
  // shipped ones until installed.
  virtual std::vector<std::string> TooltipStyleNames(const std::string& projectFolder) {
    NoteDefaultAnswer("TooltipStyleNames");
    return {"hhint", "ihint"};
  }

  // Template editing: the template's customisable title images and banners.
  // Until it is installed the HTML stays as it is and no image is named.
  // The category's (or the page Index's) title images copied into web/images/;
  // the address of the first one.
  virtual std::string PrepareCategoryTitleImages(const std::string& category, int index) {
    NoteDefaultAnswer("PrepareCategoryTitleImages");
    return {};
  }
  // The template's title images in Html replaced by the user's for the category.
  virtual std::string ApplyCategoryTitleImages(const std::string& html, const std::string& category, int id) {
    NoteDefaultAnswer("ApplyCategoryTitleImages");
    return html;
  }
  // The same for menu text; ImageUrl is "" when no image applies.
  virtual std::string ApplyMenuTitleImages(const std::string& html, const std::string& category, int index,
                                           std::string& imageUrl) {
    NoteDefaultAnswer("ApplyMenuTitleImages");
    imageUrl.clear();
    return html;
  }
  // "%Image:Banner%" and "%IMAGE:BANNER%" replaced by the banner picture of the
  // category and language (Language in the page table's 8-bit form).
  virtual std::string ReplaceBannerTokens(const std::string& html, const std::string& category,
                                          const std::string& language, const std::string& wideLanguage) {
    NoteDefaultAnswer("ReplaceBannerTokens");
    return html;
  }

  // Object dialogs: the CSS of the table-block styles, and of the list
  // styles of the site's sheet that are not hidden, for the runtime styles.
  virtual std::string TableBlocksCss() {
    NoteDefaultAnswer("TableBlocksCss");
    return {};
  }
  virtual std::string ListStylesCss() {
    NoteDefaultAnswer("ListStylesCss");
    return {};
  }
  // The site back-end: the CSS of a form theme ("default" for none).
  virtual std::string GetFormTheme(const std::string& theme) {
    NoteDefaultAnswer("GetFormTheme");
    return {};
  }
};

OutsideServices& outsideServices();
// nullptr puts the defaults back; returns the services installed before.
OutsideServices* setOutsideServices(OutsideServices* services);

}  // namespace vlm
