/*
 * Connects the site model's service interfaces to the generation code. The methods are thin: they
 * fetch the open project or its settings where the work needs them, return quietly or with an
 * empty result when there is none, and pass the call on to free functions or static class methods.
 * The service objects hold no data of their own, so each call sees the project that is open at
 * that moment. Nothing is reachable through the interfaces until the install function has run.
 */
#include "generation/core/generation_services.h"

#include <string>

#include "generation/core/bookmarks/bookmarks_file.h"
#include "generation/core/build/build_all_pages.h"
#include "generation/core/build/render_changed_pages.h"
#include "generation/core/build/render_current_page.h"
#include "generation/core/bookmarks/page_bookmarks.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/menu_ids.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_refresh.h"
#include "generation/core/mobile/mobile_detection.h"
#include "generation/core/mobile/mobile_index.h"
#include "generation/core/mobile/mobile_pages.h"
#include "generation/core/pipeline/captcha.h"
#include "generation/core/pipeline/lightbox.h"
#include "generation/core/pipeline/page_pipeline.h"
#include "generation/core/sitemaps/site_index.h"
#include "generation/core/sitemaps/xml_sitemaps.h"
#include "generation/core/styles/web_font_services.h"
#include "generation/core/support/template_support_files.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

// The vlm:: qualifier is needed here and in the methods below that share a name with a free
// function: inside the class the bare name finds the member, which would call itself or fail to
// compile.
void GenerationBuildServices::RenderChangedPages() { vlm::RenderChangedPages(); }

void GenerationBuildServices::BuildAllPages(Dataset& snapshot) {
  TProject* project = Project();
  if (!project || !project->settings) return;
  // The engine lives only for this call and keeps references to the settings and the snapshot, so
  // both must outlast the build.
  TWebTemplate engine(*project->settings, snapshot, project->folder);
  engine.progress = true;
  vlm::BuildAllPages(engine);
}

void GenerationBuildServices::RenderCurrentPage() { vlm::RenderCurrentPage(false); }

std::string GenerationBuildServices::GetTemplateSection(const std::string& name) {
  const TWebIni* settings = WebIni();
  if (!settings) return {};
  // Reads the block straight from the two folders in the settings. Building an engine for it would
  // also create the project's image folder and load the button blocks.
  return ReadTemplateSection(settings->userTemplateFolder, settings->projectTemplateFolder, name);
}

void GenerationBuildServices::CopyLoginImages() {
  const TProject* project = Project();
  if (project && project->settings) vlm::CopyLoginImages(*project->settings, project->folder);
}

void GenerationBuildServices::WriteXmlSitemaps(const std::string& projectFolder) {
  vlm::WriteXmlSitemaps(projectFolder);
}

void GenerationBuildServices::RenderMobilePages() { vlm::RenderMobilePages(); }

void GenerationBuildServices::WriteMobileIndex(const std::string& colours) { vlm::WriteMobileIndex(colours); }

void GenerationBuildServices::InstallLightboxScripts(TWebIni& settings) { TMultibox::InstallScripts(settings); }

void GenerationBuildServices::CopyTimelineFiles(const TWebIni& settings) {
  // The project folder is taken from the settings passed in, not from the open project.
  vlm::CopyTimelineFiles(settings, settings.ProjectFolder());
}

void GenerationBuildServices::CopyCaptchaSizeImage(const TWebIni& settings) { TCaptcha::CopySizeImage(settings); }

void GenerationPageServices::WriteSiteIndexFiles(const std::string& projectFolder) {
  vlm::WriteSiteIndexFiles(projectFolder);
}

void GenerationPageServices::RenderPage(Dataset&) {
  // The dataset argument is not passed on, so the call does not choose the page through it;
  // without open settings nothing is rendered.
  if (WebIni()) vlm::RenderPage({.write = true});
}

void GenerationPageServices::RebuildLanguageMenus(const std::string& language, bool refreshPreview, bool) {
  const TProject* project = Project();
  if (!project || !project->settings) return;
  // The last flag of the interface has no name here because it is not used; refreshPreview is
  // handed on as it came.
  vlm::RebuildLanguageMenus(language, *project->settings, project->folder, refreshPreview);
}

int GenerationPageServices::PageHasMobileDetection(Dataset& page, bool force) {
  const TWebIni* settings = WebIni();
  // Without open settings the answer is 0.
  return settings ? vlm::PageHasMobileDetection(*settings, page, force) : 0;
}

void GenerationPageServices::UpdatePageBookmarks(int pageId) { UpdateStoredPageBookmarks(pageId); }

// The bookmark code takes the id as text, while the interface has it as a number.
void GenerationPageServices::DeletePageBookmarks(int pageId) { vlm::DeletePageBookmarks(std::to_string(pageId)); }

std::string GenerationPageServices::GetPageRelativeLink(const std::string&, Dataset& page, std::string& fileName) {
  // fileName is passed on by reference, so what the link code writes into it reaches the caller.
  return vlm::GetPageRelativeLink(page, fileName);
}

std::string GenerationPageServices::GetMenuItemId(int pageId) {
  return vlm::GetMenuItemId(nullptr, std::to_string(pageId));
}

std::string GenerationPageServices::GetCategoryMenuId(const std::string& language, const std::string& menu,
                                                      const std::string& suffix) {
  return vlm::GetCategoryMenuId(nullptr, language, menu, suffix);
}

void InstallGenerationServices() {
  // Static objects, because the setters receive their addresses: a plain local would be gone on
  // return and leave the slots pointing at nothing. A second call would install the same objects
  // again.
  static GenerationBuildServices buildServicesOfGeneration;
  static GenerationPageServices pageServices;
  setBuildServices(&buildServicesOfGeneration);
  setPageGenerationServices(&pageServices);
  static WebFontProjectServices projectServicesOfGeneration;
  setProjectServices(&projectServicesOfGeneration);
}

}  // namespace vlm
