/*
 * Connects the page generator's service interface to the plugin code. Each method turns its
 * parameters into the plugin code's own structures, calls the free function that does the work and
 * hands the results back through the return value or the reference parameters. The generators are
 * held by the object and used for each page expansion, while the open project's settings are
 * fetched anew on each call that needs them.
 */
#include "plugins/core/hub/plugin_outside_services.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "plugins/core/hub/plugin_hub.h"
#include "plugins/core/randomizer/area_randomizers.h"
#include "plugins/core/randomizer/randomizer_output.h"
#include "plugins/core/widgets/marker_params.h"
#include "site/core/settings/web_ini.h"
#include "plugins/core/widgets/widget_generators.h"

namespace vlm {

PluginOutsideServices::PluginOutsideServices(OutsideServices& next, PluginGenerators generators)
    : ChainedOutsideServices(next), generators_(std::move(generators)) {}

std::string PluginOutsideServices::ExpandPagePlugins(const std::string& html, const PluginRequest& request) {
  // The vlm qualifier is needed in these methods: the bare name would find the member function and
  // hide the free one.
  return vlm::ExpandPagePlugins(html, PluginPageOf(request), generators_);
}

std::string PluginOutsideServices::BuildRandomizerOutput(const std::string& randomizer,
                                                         const std::string& categoryOrLanguage,
                                                         const std::string& pageKey, const std::string& pagePath,
                                                         std::string& css, bool& areaExpanded, bool& needsSwfObject) {
  const TWebIni* settings = WebIni();
  // Without an open project the HTML is empty and the caller's css and flags keep their values.
  if (!settings) return {};
  const std::string project = settings->ProjectFolder();
  // An area's containers are named after the area, its settings' identifier.
  const std::string area = MarkerParam(randomizer, "ID");
  // The page counts as a root page when its folder is exactly the project's web folder. This is a
  // plain text comparison, so pagePath must be written in the same form as the project folder.
  const RandomizerRequest request{.params = randomizer,
                                  .category = categoryOrLanguage,
                                  .pageKey = pageKey,
                                  .identifier = area,
                                  .className = area,
                                  .rootPage = FileFolderOf(pagePath) == project + "web/"};
  const RandomizerOutput out = vlm::BuildRandomizerOutput(
      request, project, GetSiteIniSection(settings->projectTemplateFolder, ProgramFolder(), "RND_LOOP"));
  // Results are added to what the caller already has, so one set of variables can serve several
  // randomizers: CSS is appended and a flag once true stays true.
  css += out.styles;
  needsSwfObject = needsSwfObject || out.needsFlash;
  areaExpanded = areaExpanded || out.used;
  return out.html;
}

void PluginOutsideServices::CollectRandomizerOptions(const std::string& randomizer, const std::string& html,
                                                     const std::string&, std::string& tooltipClasses,
                                                     bool& needsFramedTable, bool& needsTooltips, bool& needsSwfObject,
                                                     const std::string& category) {
  // The structure starts with the caller's flags, so the collecting function sees what is already
  // needed and its answers can simply be assigned back. The tooltip classes are not passed in,
  // which is why they are appended afterwards.
  RandomizerPageNeeds needs{.flash = needsSwfObject, .tooltips = needsTooltips, .framedTables = needsFramedTable};
  vlm::CollectRandomizerOptions(randomizer, html, category, needs);
  needsSwfObject = needs.flash;
  needsTooltips = needs.tooltips;
  needsFramedTable = needs.framedTables;
  tooltipClasses += needs.tooltipClasses;
}

void PluginOutsideServices::UpdateAreaRandomizers() {
  // Does nothing when no project is open.
  if (TWebIni* settings = WebIni()) vlm::UpdateAreaRandomizers(*settings);
}

// Several fields change their name on the way: pluginFolder becomes currentPageFolder,
// webFolderPath becomes pageFolderPath and extraParameters becomes suffix. The record is passed on
// as a bare pointer, so it must outlive the use of the page. Two values steer placement later:
// pageType decides Footer(), and an empty pageFolder makes Root() true.
PluginPage PluginPageOf(const OutsideServices::PluginRequest& request) {
  PluginPage page;
  page.pageTable = request.page;
  page.templateFolder = request.templateFolder;
  page.currentPageFolder = request.pluginFolder;
  page.entryFragment = request.randomizerEntry;
  page.templateArea = request.editableArea;
  page.charset = request.charset;
  page.pageType = request.pageType;
  page.category = request.category;
  page.pageFolder = request.pageFolder;
  page.pageFile = request.fileName;
  page.projectFolder = request.projectFolder;
  page.pageFolderPath = request.webFolderPath;
  page.suffix = request.extraParameters;
  return page;
}

// Builds a new set on each call and returns it by value, so a caller may add or replace generators
// before handing it to PluginOutsideServices without affecting other sets.
PluginGenerators StandardPluginGenerators() {
  PluginGenerators generators;
  AddWidgetGenerators(generators);
  return generators;
}

}  // namespace vlm
