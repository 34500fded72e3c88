/*
 * Adds two actions to the ribbon's Links group that edit a link or an anchor through the editor
 * command port. The host is looked up again on each trigger, and the command runs only with a
 * bound project, an existing host and an editor ready for editing. InstallLinkCommands needs the
 * ribbon page and its group to exist already.
 */
#include "shell/gui/page_editor/link_commands.h"

#include <QAction>
#include <QToolButton>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/page_editor/formatting_toolbar.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"

namespace vlm {

namespace {

// The page editor's text link; the caret's style shows again afterwards.
void RunHyperlink() {
  PageEditorHost* host = MainPageEditor();
  if (AppState() != kProjectBound || !host || !IsReadyForEditing()) return;
  editorCommandPort().EditTextLink(host->Editor());
  host->View().CaretMoved();
}

}  // namespace

void InstallLinkCommands(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Links") : nullptr;
  if (!group) return;
  auto* hyperlink = new QAction("Hyperlink", &window);
  hyperlink->setObjectName("act_toolbar_url");
  QObject::connect(hyperlink, &QAction::triggered, &window, RunHyperlink);
  group->AddAction(hyperlink);
  // The tool bar's link button is wired only if the page editor host and its tool bar exist at
  // this moment, so they have to be created before this call. Without them the ribbon action still
  // works.
  if (PageEditorHost* host = MainPageEditor(); host && host->Toolbar()) {
    QToolButton* link = host->Toolbar()->LinkButton();
    link->setEnabled(true);
    QObject::connect(link, &QToolButton::clicked, &window, RunHyperlink);
  }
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
