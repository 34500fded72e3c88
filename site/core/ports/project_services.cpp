/*
 * Fills the main window's two option panels: the open project's settings are turned into a state,
 * which goes to the window held by the module.
 */
#include "site/core/ports/project_services.h"

#include "foundation/core/ports/port_slot.h"
#include "site/core/dialogs/project_panels.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void ProjectServices::UpdateMenuOptions(TWeb_Module& module, const std::string& options) {
  TWebIni* settings = WebIni();
  // Both pointers are used below; without settings or a window the panel keeps what it shows.
  if (!settings || !module.mainWindow) return;
  // The window's own header selection is read first, because the new state starts from it.
  module.mainWindow->ShowMenuOptions(BuildMenuOptionsState(*settings, options, module.mainWindow->PageHeaderItem()));
}

void ProjectServices::ShowProjectOptions(TWeb_Module& module) {
  if (const TWebIni* settings = WebIni(); settings && module.mainWindow)
    module.mainWindow->ShowProjectOptions(BuildProjectOptionsState(*settings));
}

ProjectServices& projectServices() { return SlotWithDefault<ProjectServices>().get(); }
ProjectServices* setProjectServices(ProjectServices* services) {
  return SlotWithDefault<ProjectServices>().set(services);
}

}  // namespace vlm
