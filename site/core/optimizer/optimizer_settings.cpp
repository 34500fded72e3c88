/*
 * Gathers the optimiser's settings from the project's settings, the program folder and, when
 * present, the program's own settings into one plain struct.
 */
#include "foundation/core/files/paths/program_folder.h"
#include "site/core/optimizer/project_optimizer.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

OptimizerSettings OptimizerSettingsFor(const TWebIni& settings) {
  OptimizerSettings s;
  s.projectFolder = settings.ProjectFolder();
  s.programFolder = ProgramFolder();
  s.templateFolder = settings.projectTemplateFolder;
  s.overrideFolder = settings.userTemplateFolder;
  s.optimizationDialog = settings.OPTIMIZATION_DIALOG;
  s.optimizationExclude = settings.OPTIMIZATION_EXCLUDE;
  s.includeIndexInEachDir = settings.INCLUDEINDEXINEACHDIR;
  s.strictExtensions = settings.STRICT_EXTENSIONS;
  s.backgroundTag = settings.BACKGROUNDTAG;
  s.defaultIndexName = settings.DEFAULINDEXNAME;
  s.xhtml = settings.IsXhtml();
  // Without program settings there are no extra page extensions and the built-in clean masks stay.
  if (const TVLMIni* app = VlmIni()) {
    s.optimizeExt = app->OPTIMIZEEXT;
    // An empty list would match no files, so it doesn't replace the default masks.
    if (!app->CLEANEXT.empty()) s.cleanExt = app->CLEANEXT;
  }
  return s;
}

}  // namespace vlm
