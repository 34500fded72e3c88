/*
 * Takes the current record through both stages at once: RenderPage first, then RenderPages through
 * an engine made for this one call. The browse view is reloaded whether that succeeds, is refused
 * or throws.
 */
#include "generation/core/build/render_current_page.h"

#include "generation/core/build/failed_page_writes.h"
#include "generation/core/engine/render_pages.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/pipeline/page_pipeline.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

bool RenderOpenProjectPage(TProject& project, bool refreshHeaderImage) {
  TWeb_Module* module = project.webModule.get();
  // Checked before the busy scope below sets the module building, so a render never starts while a
  // build or another render has it busy.
  if (!module || module->busyState != TModule::kIdle) return false;
  Dataset& pages = dm().tabWeb;
  if (!pages.Active() || pages.IsEmpty()) return false;
  module->currentPageId = PageIdOf(pages);
  ModuleBusyScope busy(*module, TModule::kBuilding);
  const int type = PageTypeOf(pages);
  if (type != page_type::kFooter) RenderPage({.refreshHeaderImage = refreshHeaderImage});
  // The intro page and menu splitters stop after RenderPage, and a footer goes through neither
  // stage, yet the result is still true for them.
  if (type != page_type::kIntro && type != page_type::kFooter && type != page_type::kMenuSplitter) {
    TWebTemplate engine(*project.settings, pages, project.folder);
    engine.progress = false;
    RenderPages(engine, false);
  }
  FailedPageWrites().clear();  // reported by the writes themselves; no build keeps marks here
  return true;
}

}  // namespace

bool RenderCurrentPage(bool refreshHeaderImage) {
  TProject* project = Project();
  if (!project || !project->settings) return false;
  bool rendered = false;
  try {
    rendered = RenderOpenProjectPage(*project, refreshHeaderImage);
  } catch (...) {
    // Reloaded here too, since the rethrow skips the call below; the caller still gets the
    // original exception.
    buildServices().ReloadBrowsePage();
    throw;
  }
  buildServices().ReloadBrowsePage();
  return rendered;
}

}  // namespace vlm
