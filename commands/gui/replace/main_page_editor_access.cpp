/*
 * Drives the main window's page tree and page editor for the site replace: a page is selected, its
 * record put into editing, and PostPage later stores what was changed.
 */
#include "commands/gui/replace/main_page_editor_access.h"

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/ports/event_pump.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {

editor::IEditor* MainPageEditorAccess::OpenPage(int pageId) {
  TWeb_Tree* tree = MainWebTree();
  PageEditorHost* host = MainPageEditor();
  if (tree == nullptr || host == nullptr || !host->Exists()) return nullptr;
  tree->SelectPageById(pageId);
  // Lets work queued by the selection run before the current record and the view are checked; a
  // page that did not come up gives nullptr.
  ProcessEvents();
  Dataset& pages = dm().tabWeb;
  // The editor shows the page only in the editing mode.
  if (pages.IsEmpty() || PageIdOf(pages) != pageId || !host->View().isVisible()) return nullptr;
  if (!IsEditing(pages)) pages.Edit();
  return &host->Editor();
}

void MainPageEditorAccess::PostPage() { PostIfEditing(dm().tabWeb); }

void MainPageEditorAccess::ShowPage(int pageId) {
  if (TWeb_Tree* tree = MainWebTree()) tree->SelectPageById(pageId);
}

}  // namespace vlm
