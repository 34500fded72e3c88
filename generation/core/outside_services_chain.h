// Outside services of one later subsystem that answer their own questions and
// hand every other one to the services installed before them, so that the
// plugins, the site back-end and template editing can each install theirs
// without replacing the others'. A new question added to OutsideServices gets
// its forwarder here too. A service that builds its answer on the answer of
// those before it holds a BuildingOnNextAnswer while it asks them, so the
// default they may end in is not noted as the only answer.
#pragma once
#include <string>

#include "generation/core/outside_services.h"

namespace vlm {

// Passes questions on unchanged to the object behind next_, so a derived class overrides just
// those it can answer. Links form a chain: with B built on A and C on B, a question that neither C
// nor B overrides runs through both and ends at A. The calls are virtual on next_, so an earlier
// link that asks itself something reaches its own override, not that of a later link. Arguments
// taken by non-const reference travel down as the same object, so what an earlier link writes
// there reaches the first caller.
class ChainedOutsideServices : public OutsideServices {
 public:
  // Next is the services installed before (outsideServices() at the time);
  // it must outlive this object.
  explicit ChainedOutsideServices(OutsideServices& next) : next_(next) {}

  void InstallPhotoUploadScripts() override { next_.InstallPhotoUploadScripts(); }
  std::string FillOepInclude(const std::string& text, bool gallery, bool contentBuilder) override {
    return next_.FillOepInclude(text, gallery, contentBuilder);
  }
  std::string GetHeadlineImagePath(const std::string& language, const std::string& category) override {
    return next_.GetHeadlineImagePath(language, category);
  }
  // Takes category before language, the reverse of GetHeadlineImagePath. Both are strings, so a
  // swapped pair in an override or a call would compile without a warning.
  void RenderHeadlineImage(const std::string& category, const std::string& language) override {
    next_.RenderHeadlineImage(category, language);
  }
  std::string FixToggleScript(int pageType, int pageId, const std::string& html) override {
    return next_.FixToggleScript(pageType, pageId, html);
  }
  void DetectUsedBlocks(const std::string& html) override { next_.DetectUsedBlocks(html); }
  std::string AddSlideshowScripts(const std::string& html, const MediaFolders& folders, int pageType,
                                  const std::string& pageFolder) override {
    return next_.AddSlideshowScripts(html, folders, pageType, pageFolder);
  }
  std::string ExpandSlideshows(int fragmentMode, bool footer, const std::string& html,
                               const MediaFolders& folders) override {
    return next_.ExpandSlideshows(fragmentMode, footer, html, folders);
  }
  std::string BuildMapSlideshows(const std::string& html, const MediaFolders& folders) override {
    return next_.BuildMapSlideshows(html, folders);
  }
  std::string ExpandMediaLinks(const std::string& html, const MediaFolders& folders, const std::string& pageFolder,
                               int pageType) override {
    return next_.ExpandMediaLinks(html, folders, pageFolder, pageType);
  }
  // TPageParser passes true for rootPage when the page has no folder, that is, when it lies in the
  // site root.
  std::string InsertSwfObjectScript(const std::string& html, const MediaFolders& folders, bool rootPage) override {
    return next_.InsertSwfObjectScript(html, folders, rootPage);
  }
  // The page is handed on by reference, so a link that moves this cursor moves it for the caller
  // too.
  std::string GenerateListerPage(Dataset& page, const std::string& html, int pageType) override {
    return next_.GenerateListerPage(page, html, pageType);
  }
  std::string TranslateIfMacros(const std::string& html) override { return next_.TranslateIfMacros(html); }
  void GenerateSpecialPage(Dataset& page, const std::string& html, int pageType, bool menuLevelOne) override {
    next_.GenerateSpecialPage(page, html, pageType, menuLevelOne);
  }
  std::string ExpandPagePlugins(const std::string& html, const PluginRequest& request) override {
    return next_.ExpandPagePlugins(html, request);
  }
  std::string InsertTooltipScripts(const std::string& html, int pageType, const std::string& pageFolder,
                                   std::string& usedStyles) override {
    return next_.InsertTooltipScripts(html, pageType, pageFolder, usedStyles);
  }
  std::string ConvertBorderTags(const std::string& html, const std::string& variant,
                                const std::string& pageFolder) override {
    return next_.ConvertBorderTags(html, variant, pageFolder);
  }
  std::string ConvertForms(const std::string& html, const FormRequest& request) override {
    return next_.ConvertForms(html, request);
  }
  void GenerateOepPage(Dataset& page, bool mobile) override { next_.GenerateOepPage(page, mobile); }
  std::string BuildSearchLangArray(const std::string& language, int charset) override {
    return next_.BuildSearchLangArray(language, charset);
  }
  // ExpandArea passes the page's category when the randomizer is linked to that category or to the
  // page key, and otherwise the page's language. An override must append to css and not assign it,
  // because ExpandAreas hands the same string to each area of the page and inserts it once at the
  // end.
  std::string BuildRandomizerOutput(const std::string& randomizer, const std::string& categoryOrLanguage,
                                    const std::string& pageKey, const std::string& pagePath, std::string& css,
                                    bool& areaExpanded, bool& needsSwfObject) override {
    return next_.BuildRandomizerOutput(randomizer, categoryOrLanguage, pageKey, pagePath, css, areaExpanded,
                                       needsSwfObject);
  }
  // Called by ExpandArea after BuildRandomizerOutput with that area's output as html, even when
  // the output is empty. The flags and tooltipClasses are the parser's own members and gather over
  // the areas of a page, so an override should add to them and not reset them.
  void CollectRandomizerOptions(const std::string& randomizer, const std::string& html,
                                const std::string& projectFolder, std::string& tooltipClasses, bool& needsFramedTable,
                                bool& needsTooltips, bool& needsSwfObject, const std::string& category) override {
    next_.CollectRandomizerOptions(randomizer, html, projectFolder, tooltipClasses, needsFramedTable, needsTooltips,
                                   needsSwfObject, category);
  }
  void UpdateAreaRandomizers() override { next_.UpdateAreaRandomizers(); }
  void RegenerateBannerImages(bool force) override { next_.RegenerateBannerImages(force); }
  // An empty result means no script for this style; the parser then skips the name.
  std::string MakeTooltipScript(const std::string& styleName) override { return next_.MakeTooltipScript(styleName); }
  std::string PrepareCategoryTitleImages(const std::string& category, int index) override {
    return next_.PrepareCategoryTitleImages(category, index);
  }
  // TPageParser can call this twice for one page, the second time on the html the first call
  // returned, so an override must cope with its own output.
  std::string ApplyCategoryTitleImages(const std::string& html, const std::string& category, int id) override {
    return next_.ApplyCategoryTitleImages(html, category, id);
  }
  std::string ApplyMenuTitleImages(const std::string& html, const std::string& category, int index,
                                   std::string& imageUrl) override {
    return next_.ApplyMenuTitleImages(html, category, index, imageUrl);
  }
  std::string ReplaceBannerTokens(const std::string& html, const std::string& category, const std::string& language,
                                  const std::string& wideLanguage) override {
    return next_.ReplaceBannerTokens(html, category, language, wideLanguage);
  }
  std::string TableBlocksCss() override { return next_.TableBlocksCss(); }
  std::string ListStylesCss() override { return next_.ListStylesCss(); }
  std::string GetFormTheme(const std::string& theme) override { return next_.GetFormTheme(theme); }

 protected:
  // Lets an override ask the earlier links and work on their answer. Asking the same question on
  // this object instead would call the override again without end.
  OutsideServices& next() { return next_; }

 private:
  // Not owned. Being a reference it cannot be pointed at another object later, so the order of the
  // chain is fixed at construction.
  OutsideServices& next_;
};

}  // namespace vlm
