/*
 * Sets up the operations module when a project is bound, takes it down again, and keeps its note
 * of the current page. The constructor settles the menu options first, because both project
 * services it calls afterwards work on this module.
 */
#include "site/core/operations/web_module.h"

#include "platform/dataset/dataset.h"
#include "site/core/dialogs/project_panels.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/table/page_cursor.h"
#include "site/core/ports/project_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {

// Type 2 alone sets the second field: 2 gives "1|1|0|1|1|2|1|1|1|1|1|", 3 gives
// "1|0|0|1|1|3|1|1|1|1|1|".
std::string ArtTemplateMenuOptions(int templateType) {
  return std::string("1|") + (templateType == 2 ? "1" : "0") + "|0|1|1|" + std::to_string(templateType) + "|1|1|1|1|1|";
}

TWeb_Module::TWeb_Module(Dataset& table, MainWindowPort& window, const TWebIni& settings) : mainWindow(&window) {
  pageTable = &table;
  ProjectServices& services = projectServices();
  menuOptions = settings.WEBTEMPLATE_ART
                    ? ArtTemplateMenuOptions(settings.WEBDEFTEMPLATE_TYPE)
                    : services.GetTemplateMenuOptions(settings.WEBDEFTEMPLATE, settings.WEBDEFTEMPLATESTYLE);
  services.UpdateMenuOptions(*this, menuOptions);
  services.ShowProjectOptions(*this);
}

TWeb_Module::~TWeb_Module() {
  // Clears the port only while this module is the installed one, so a module installed in its
  // place stays.
  if (&operationsModulePort() == this) setOperationsModulePort(nullptr);
}

void TWeb_Module::NoteCurrentPage(int pageType, int pageId, const std::string& menuName, const std::string&,
                                  const std::string&) {
  currentPageType = pageType;
  currentPageId = pageId;
  currentMenuName = menuName;
}

void TWeb_Module::ShowPageStatus() {
  const TWebIni* settings = WebIni();
  // Without settings or a current record the status bar keeps its last text.
  if (!settings || !pageTable->Active() || pageTable->IsEmpty()) return;
  buildServices().ShowStatus(2, PageStatusText(ReadPageStatus(*pageTable, &dm().tabWeb_clone, *settings)));
}

void TWeb_Module::PostPageTable() { PostIfEditing(*pageTable); }

}  // namespace vlm
