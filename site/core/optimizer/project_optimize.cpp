/*
 * Starts an optimiser run for a project with that project's settings.
 */
#include "foundation/core/files/writing/text_file.h"
#include "site/core/project/project.h"
#include "site/core/optimizer/project_optimizer.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void TProject::OptimizeProject() {
  OptimizerSettings run = OptimizerSettingsFor(*settings);
  // Capturing `this` is sound because the optimiser ends within this call.
  run.listWebFolders = [this](const std::string& extra) { return SplitTextLines(ListWebFolders(extra)); };
  TProjectOptimizer(std::move(run)).Optimize();
}

}  // namespace vlm
