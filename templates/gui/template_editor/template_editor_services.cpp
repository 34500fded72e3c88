#include "templates/gui/template_editor/template_editor_services.h"

#include "generation/core/styles/web_font_services.h"
#include "platform/dataset/dataset.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_table_events.h"
#include "site/core/table/tdm.h"
#include "foundation/core/ports/message_sink.h"
#include "templates/core/template_images/editable_images.h"
#include "templates/gui/template_editor/template_editor_window.h"
#include "templates/gui/template_images/editable_images_form.h"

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

void TemplateEditingRibbonServices::OpenEditableImages(const EditableImagesRequest& request) {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  const std::vector<TEditableImage> images = BuildEditableImages(settings->projectTemplateFolder + "images/", "");
  if (images.empty()) {
    ShowMessage("This template has no editable images.", kIconInformation);
    return;
  }
  const size_t chosen = request.field > 0 && static_cast<size_t>(request.field) <= images.size() ? request.field - 1 : 0;
  vlm::OpenEditableImages(mainWindow_, images[chosen].name);
}

void TemplateEditingRibbonServices::CloseEditableImages() { vlm::CloseEditableImages(); }

}  // namespace vlm
