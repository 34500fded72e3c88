#include "templates/gui/template_editor/template_editor_services.h"

#include "generation/core/styles/web_font_services.h"
#include "platform/dataset/dataset.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_table_events.h"
#include "site/core/table/tdm.h"
#include "templates/gui/template_editor/template_editor_window.h"

namespace vlm {

void ProgramTemplateEditorServices::BuildSite() {
  if (TProject* project = Project(); project && project->webModule)
    project->webModule->BuildSite(false, false, false, false, false);
}

void ProgramTemplateEditorServices::PrepareProject(bool elementRebuild) {
  if (TProject* project = Project(); project && project->webModule) project->webModule->PrepareProject(elementRebuild);
}

bool ProgramTemplateEditorServices::RefreshProjectFonts() {
  TWebIni* settings = WebIni();
  return settings && vlm::RefreshProjectFonts(*settings);
}

void ProgramTemplateEditorServices::ShowPageBackground() {
  if (dm().tabWeb.Active() && !dm().tabWeb.IsEmpty()) ShowCurrentPageBackground(dm().tabWeb);
}

void ProgramTemplateEditorServices::ReloadBrowsePage() { buildServices().ShowCurrentBrowsePage(); }

bool ProgramTemplateEditorServices::SaveSiteNameSettings(const SiteNameEdits& edits) {
  TWebIni* settings = WebIni();
  if (!settings) return false;
  const bool rebuild = vlm::SaveSiteNameSettings(*settings, edits);
  ReloadBrowsePage();
  return rebuild;
}

void TemplateEditingRibbonServices::OpenTemplateEditor(int tab, int element, int variant) {
  vlm::OpenTemplateEditor(mainWindow_, tab, element, variant);
}

void TemplateEditingRibbonServices::CloseTemplateEditor() { vlm::CloseTemplateEditor(); }

}  // namespace vlm
