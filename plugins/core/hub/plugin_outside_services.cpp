#include "plugins/core/hub/plugin_outside_services.h"

#include "plugins/core/hub/plugin_hub.h"
#include "plugins/core/widgets/widget_generators.h"

namespace vlm {

PluginOutsideServices::PluginOutsideServices(OutsideServices& next, PluginGenerators generators)
    : ChainedOutsideServices(next), generators_(std::move(generators)) {}

std::string PluginOutsideServices::ExpandPagePlugins(const std::string& html, const PluginRequest& request) {
  return vlm::ExpandPagePlugins(html, PluginPageOf(request), generators_);
}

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

PluginGenerators StandardPluginGenerators() {
  PluginGenerators generators;
  AddWidgetGenerators(generators);
  return generators;
}

}  // namespace vlm
