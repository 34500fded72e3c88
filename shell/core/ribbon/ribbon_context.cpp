/*
 * Gives the ribbon's commands one shared way to test for a usable project and to reach its page
 * table and module. Callers ask RibbonProjectBound before they read records, since
 * CurrentPageTable returns the table unchecked.
 */
#include "shell/core/ribbon/ribbon_context.h"

#include "platform/dataset/dataset.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {

bool RibbonProjectBound() {
  Dataset& pages = dm().tabWeb;
  // The order matters: the table is asked whether it is empty only once it is known to be open.
  return AppState() == kProjectBound && WebIni() && pages.Active() && !pages.IsEmpty();
}

Dataset& CurrentPageTable() { return dm().tabWeb; }

Dataset* EditableCurrentPage() {
  if (!RibbonProjectBound()) return nullptr;
  Dataset& pages = dm().tabWeb;
  if (!IsEditing(pages)) pages.Edit();
  return &pages;
}

TWeb_Module* CurrentWebModule() {
  TProject* project = Project();
  // The project keeps ownership; callers only borrow the pointer.
  return project ? project->webModule.get() : nullptr;
}

}  // namespace vlm
