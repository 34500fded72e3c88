/*
 * Carries out a change of template from start to finish: the tree goes to its first page, the
 * template is applied, styles and thumbnail are loaded again, and the site is built. The order
 * matters, as the build and the editor layout work with what the earlier steps have put in place.
 */
#include "templates/core/apply/template_chosen.h"

#include <exception>

#include "generation/core/outside_services.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "templates/core/apply/apply_template.h"
#include "templates/core/install/template_installation.h"

namespace vlm {

void AfterTemplateChosen() {
  TProject* project = Project();
  if (!project || !project->settings || !project->webModule) return;
  TWebIni& settings = *project->settings;
  TWeb_Module& module = *project->webModule;
  if (AppState() == kProjectBound)
    if (TWeb_Tree* tree = MainWebTree()) try {
        tree->SelectFirstPage();
      } catch (const std::exception&) {
        // The tree keeps its selection; applying the template does not need it.
      }
  {
    // The inner braces end this scope before BuildSite is called, so the preparing state does not
    // reach into the build.
    ModuleBusyScope applying(module, TModule::kPreparing);
    ApplyTemplate(
        {.deleteButtons = true, .deleteSpecialScripts = false, .cleanImages = true, .ensureDownloaded = true});
    // The areas' entries are boxed to the new template's area sizes.
    outsideServices().UpdateAreaRandomizers();
    buildServices().LoadTemplateStyles();
    Dataset& table = dm().tabWeb;
    // A record still being edited is written to the table first, so the build does not start with
    // an open edit.
    if (table.State() == DatasetState::Edit || table.State() == DatasetState::Insert) table.Post();
    LoadTemplateThumbnail(settings.projectTemplateFolder);
  }
  buildServices().LoadBrowseModeSettings(project->folder, settings.projectTemplateFolder);
  // Any value other than 0, 1 or 2 leaves the flag as it was.
  if (settings.LIMITSTYLES == 2) projectValues().limitStyles = true;
  if (settings.LIMITSTYLES == 0 || settings.LIMITSTYLES == 1) projectValues().limitStyles = false;
  module.BuildSite({.mobile = true});
  buildServices().UpdateEditorLayout();
  buildServices().ShowTemplateCaption();
}

}  // namespace vlm
