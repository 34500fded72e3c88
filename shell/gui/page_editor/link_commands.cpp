#include "shell/gui/page_editor/link_commands.h"

#include <QAction>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"

namespace vlm {

void InstallLinkCommands(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Links") : nullptr;
  if (!group) return;
  auto* bookmark = new QAction("Bookmark", &window);
  bookmark->setObjectName("act_web_bookmark");
  QObject::connect(bookmark, &QAction::triggered, &window, [] {
    PageEditorHost* host = MainPageEditor();
    if (AppState() != kProjectBound || !host || !IsReadyForEditing()) return;
    editorCommandPort().EditBookmark(host->Editor(), 0, false);
    host->View().CaretMoved();
  });
  group->AddAction(bookmark);
}

}  // namespace vlm
