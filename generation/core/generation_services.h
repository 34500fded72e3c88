// Page generation's implementations of the site model's ports, installed once
// at start-up by InstallGenerationServices().
#pragma once
#include <string>

#include "site/core/ports/build_services.h"
#include "site/core/ports/page_services.h"

namespace vlm {

class GenerationBuildServices : public BuildServices {
 public:
  // Stage one over the live table, stage two over the snapshot (a template
  // engine with progress on), and both for the current page.
  void RenderChangedPages() override;
  void BuildAllPages(Dataset& snapshot) override;
  void RenderCurrentPage() override;
  // The open project's template block (user.ini first, then site.ini).
  std::string GetTemplateSection(const std::string& name) override;
  // The login template's pictures into the open project's site.
  void CopyLoginImages() override;
  // web/sitemap.xml and web/sitemap_mobile.xml of the open project.
  void WriteXmlSitemaps(const std::string& projectFolder) override;
  // The mobile pages over a snapshot of the page table, with progress.
  void RenderMobilePages() override;
  // web/index_mobile.html of the open project.
  void WriteMobileIndex(const std::string& colours) override;
  // Template settings' site files in the open project.
  void InstallLightboxScripts(TWebIni& settings) override;
  void CopyTimelineFiles(const TWebIni& settings) override;
  void CopyCaptchaSizeImage(const TWebIni& settings) override;
};

class GenerationPageServices : public PageGenerationServices {
 public:
  // The bookmark list follows every post and deletion of a page record.
  void UpdatePageBookmarks(int pageId) override;
  void DeletePageBookmarks(int pageId) override;
  // The site index (sitemap.ini, web/sitemap.php) of the open project.
  void WriteSiteIndexFiles(const std::string& projectFolder) override;
  // Menu links and ids, as the menus write them.
  std::string GetPageRelativeLink(const std::string& projectFolder, Dataset& page, std::string& fileName) override;
  std::string GetMenuItemId(int pageId) override;
  std::string GetCategoryMenuId(const std::string& language, const std::string& menu,
                                const std::string& suffix) override;
  // A posted intro or footer, a new or copied page: into web/ at once.
  void RenderPage(Dataset& page) override;
  // The language's menu files anew, patched into its published pages; the
  // first-level flag changes nothing.
  void RebuildLanguageMenus(const std::string& language, bool refreshPreview, bool firstLevel) override;
  // The detection marker of the page's head scripts.
  int PageHasMobileDetection(Dataset& page, bool force) override;
};

// Installs generation's services into the site model's slots (the objects
// live for the rest of the run).
void InstallGenerationServices();

}  // namespace vlm
