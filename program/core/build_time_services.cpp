#include "program/core/build_time_services.h"

#include "commands/core/framed_boxes/box_build_services.h"
#include "commands/core/links/tooltip_scripts.h"
#include "foundation/core/ports/port_slot.h"
#include "generation/core/generation_services.h"
#include "imaging/core/factory/image_factory_port.h"
#include "plugins/core/install/plugin_ports.h"
#include "site/core/project/open/dialog_page_lookups.h"
#include "specialpages/core/admin/install_central_admin.h"
#include "specialpages/core/forms_plugin/forms_generator.h"
#include "specialpages/core/generators/install_generators.h"
#include "specialpages/core/visual_forms/visual_form_generator.h"
#include "templates/core/template_port.h"

namespace vlm {
namespace {

// One chained service with its slot, installed on what is there when made.
template <typename Services>
struct Chained {
  Services services{outsideServices()};
  ScopedPort<OutsideServices> slot{setOutsideServices, services};
};

}  // namespace

struct BuildTimeServices::Installed {
  std::optional<Chained<CommandOutsideServices>> commands;
  std::optional<Chained<FramedBoxServices>> boxes;
  std::optional<PluginPorts> plugins;
  std::optional<TemplatePorts> templates;
};

BuildTimeServices::BuildTimeServices(const BuildTimeChoices& choices) : installed_(std::make_unique<Installed>()) {
  InstallDialogPageLookups(choices.editorColour);
  InstallGenerationServices();
  InstallImageFactoryServices();
  // The base of the chain: it answers the special pages' questions in place of the defaults.
  InstallSpecialPageGenerators();
  InstallCentralAdmin();
  const auto wanted = [&choices](ChainedBuildService service) { return choices.leaveOut != service; };
  if (wanted(ChainedBuildService::kCommands)) installed_->commands.emplace();
  if (wanted(ChainedBuildService::kFramedBoxes)) installed_->boxes.emplace();
  if (wanted(ChainedBuildService::kPlugins)) {
    installed_->plugins.emplace();
    AddFormsGenerator(installed_->plugins->Generators());
    AddVisualFormsGenerator(installed_->plugins->Generators());
  }
  // Last: templates pass the questions they do not answer on to the plugins.
  if (wanted(ChainedBuildService::kTemplates)) installed_->templates.emplace();
}

// The chain comes apart from its top, as the members of Installed go in reverse order.
BuildTimeServices::~BuildTimeServices() = default;

PluginPorts* BuildTimeServices::Plugins() { return installed_->plugins ? &*installed_->plugins : nullptr; }

}  // namespace vlm
