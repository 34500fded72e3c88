// Full Build: generated state cleared, the template applied again, then a
// build with optimise and mobile on.
#include <exception>
#include <string>

#include "foundation/core/ports/message_sink.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/project/manage/project_cleanup.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"

namespace vlm {

bool TWeb_Module::PrepareProject(const PrepareProjectOptions& options) {
  // An error of the template's application is told here; BuildSite tells the build's own.
  try {
    return PrepareProjectStages(options);
  } catch (const std::exception& e) {
    ShowMessage(std::string("The site could not be built: ") + e.what(), kIconError);
    return false;
  }
}

bool TWeb_Module::PrepareProjectStages(const PrepareProjectOptions& options) {
  TProject* project = Project();
  if (!project || !project->settings) return false;
  TWebIni& settings = *project->settings;
  auto& services = buildServices();

  CopySharedJQueryOnce(settings);
  ResetGeneratedState(settings);
  projectValues().missingFiles = "\r\n";
  if (TWeb_Tree* tree = MainWebTree()) {
    try {
      tree->SelectFirstPage();
    } catch (const std::exception&) {
      // A tree that cannot select keeps its selection; the build does not depend on it.
    }
  }
  {
    // Busy (3) while the template is applied.
    ModuleBusyScope preparing(*this, TModule::kPreparing);
    services.ApplyTemplate(options.rebuildGraphics);
    services.LoadTemplateStyles();
    services.LoadTemplateThumbnail();
    RemeasureTitleImages(settings);
    if (!settings.TEMPLATE_LOGIN_TEMPLATE.empty()) services.CopyLoginImages();
  }
  settings.REFRESHTITELFONT = true;
  settings.USESEARCH = settings.TEMPLSITESEARCH;
  LoadBrowseModeSettings(project->folder, settings.projectTemplateFolder);
  const bool built = BuildSite({.optimize = true, .mobile = true});
  services.UpdateEditorLayout();
  return built;
}

}  // namespace vlm
