/*
 * Adds the import and export buttons to the ribbon and connects each to its command. Both go
 * through PageFileAction, so they share the same checks and the same update of the view
 * afterwards.
 */
#include "commands/gui/pagefiles/page_files_ribbon.h"

#include <QAction>
#include <functional>

#include "commands/gui/pagefiles/page_export.h"
#include "commands/gui/pagefiles/page_import.h"
#include "editor/core/edit/editor_core.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

using PageFileCommand = void (*)(editor::IEditor&, QWidget*);

QAction* PageFileAction(MainWindow& window, const char* caption, const char* name, PageFileCommand command) {
  auto* action = new QAction(caption, &window);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, &window, [&window, command] {
    PageEditorHost* host = MainPageEditor();
    // Checked at each click, not at installation, since the project and the editor can come and go
    // while the button stays.
    if (AppState() != kProjectBound || !host) return;
    command(host->Editor(), &window);
    // The command may have replaced the document, so the view is told about the caret again.
    host->View().CaretMoved();
  });
  return action;
}

}  // namespace

void InstallPageFilesRibbon(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Page content") : nullptr;
  // Without the tab or the group no action is created.
  if (!group) return;
  group->AddAction(PageFileAction(window, "Page Import", "act_pagecontent_import", ImportPageContent));
  group->AddAction(PageFileAction(window, "Page Export", "act_pagecontent_export", ExportPageContent));
}

}  // namespace vlm
