/*
 * Passes the template editor's requests on to the open project, its page table and the program's
 * windows. The calls look up the project, settings or table at the time they are made and do
 * nothing where these are missing, so the objects hold no project state that could go stale.
 * Several methods share their name with a free function in vlm and call it by its qualified name,
 * because the member hides it. The ribbon's part adds the main window as parent for what it opens.
 */
#include "templates/gui/template_editor/template_editor_services.h"

#include <QApplication>

#include "generation/core/pipeline/header_image.h"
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
  if (TProject* project = Project(); project && project->webModule) project->webModule->BuildSite({});
}

void ProgramTemplateEditorServices::PrepareProject(bool elementRebuild) {
  if (TProject* project = Project(); project && project->webModule)
    project->webModule->PrepareProject({.rebuildGraphics = elementRebuild});
}

// False also stands for the case that no settings are open.
bool ProgramTemplateEditorServices::RefreshProjectFonts() {
  TWebIni* settings = WebIni();
  return settings && vlm::RefreshProjectFonts(*settings);
}

void ProgramTemplateEditorServices::ShowPageBackground() {
  if (dm().tabWeb.Active() && !dm().tabWeb.IsEmpty()) ShowCurrentPageBackground(dm().tabWeb);
}

void ProgramTemplateEditorServices::ReloadBrowsePage() { buildServices().ShowCurrentBrowsePage(); }

// The pages are walked with a cloned cursor, so the current page stays current. The wait cursor is
// put on after the checks, so an early return cannot leave it behind.
void ProgramTemplateEditorServices::RegeneratePageHeaderImages() {
  const TWebIni* settings = WebIni();
  if (!settings || !dm().tabWeb.Active()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Dataset pages;
  pages.CloneCursor(dm().tabWeb);
  vlm::RegeneratePageHeaderImages(*settings, pages);
  QApplication::restoreOverrideCursor();
}

bool ProgramTemplateEditorServices::SaveSiteNameSettings(const SiteNameEdits& edits) {
  TWebIni* settings = WebIni();
  if (!settings) return false;
  // The result is kept over the reload, so the browse page shows the new settings before the
  // caller learns whether a rebuild is needed.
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
  // An empty list has to end here, since front() below needs at least one picture.
  if (images.empty()) {
    ShowMessage("This template has no editable images.", kIconInformation);
    return;
  }
  std::string chosen = images.front().name;
  // A map name wins over the field. Fields count from 1: with three pictures, field 2 opens the
  // second, at index 1, while field 0 or 5 falls back to the first. The test for a positive field
  // comes before the cast, which would turn a negative one into a huge number.
  if (!request.mapName.empty())
    chosen = request.mapName;
  else if (request.field > 0 && static_cast<size_t>(request.field) <= images.size())
    chosen = images[request.field - 1].name;
  vlm::OpenEditableImages(mainWindow_, chosen,
                          request.atCursor ? std::optional<QPoint>(QPoint(request.x, request.y)) : std::nullopt);
}

void TemplateEditingRibbonServices::CloseEditableImages() { vlm::CloseEditableImages(); }

}  // namespace vlm
