/*
 * Fills the tables group of the ribbon and carries out what its buttons ask for.
 * InstallTableRibbon builds the actions for a window, and a later click runs one of the functions
 * above it, which look up the page editor and the project state at that moment instead of holding
 * on to them. The edits themselves are done by InsertPickedTable, InsertFramedBlock and
 * InsertImportedTable on the host's editor, and the view is told with CaretMoved after each of
 * them. No state is kept here between clicks; the actions and the menu belong to the main window.
 */
#include "commands/gui/tables/table_ribbon.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "commands/core/framed_boxes/framed_block_insert.h"
#include "commands/core/framed_boxes/table_block_preset.h"
#include "commands/core/tables/table_import.h"
#include "commands/core/tables/table_inserts.h"
#include "commands/gui/tables/grid_picker.h"
#include "commands/gui/tables/table_block_presets_window.h"
#include "commands/gui/tables/table_import_wizard.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "commands/gui/blocks/block_place.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

void OpenTablePicker(QToolButton* opener) {
  if (AppState() != kProjectBound || !MainPageEditor()) return;
  IsReadyForEditing();  // for its side effects: the page view goes back to editing
  // The choice arrives after this function has returned, so the callback asks for the host and the
  // project state again and captures neither. The picker frees itself when it closes, so no
  // pointer to it is kept.
  auto* picker = new GridPicker(opener, GridPicker::Shape::Grid, [](int cols, int rows, bool shift) {
    PageEditorHost* host = MainPageEditor();
    if (!host || AppState() != kProjectBound) return;
    InsertPickedTable(host->Editor(), cols, rows, shift);
    host->View().CaretMoved();
  });
  picker->Open();
}

// The selection into a new box of the kind (0-2 built in, above a preset).
void InsertBox(int borderType, const std::string& name) {
  PageEditorHost* host = MainPageEditor();
  if (AppState() != kProjectBound || !host || !IsReadyForEditing()) return;
  // The copy must be taken before the insert: it is the state UndoBackTo returns to when the
  // properties are cancelled.
  const richdoc::Document before = host->Editor().document().Clone();
  if (!InsertFramedBlock(host->Editor(), borderType, name)) return;
  // Presets start at 3, after the three built-in kinds, and bring images that the project needs
  // its own copies of.
  if (borderType > 2 && WebIni()) {
    const std::string project = WebIni()->ProjectFolder();
    CopyBoxImages(name, LoadTableBlockPreset(name, project + "web/extimages/"), ProgramFolder() + "webtemplates/",
                  project);
  }
  // Shows the new box while the properties dialog is open; the second call below covers both
  // outcomes, edited or undone.
  host->View().CaretMoved();
  // The new box's caption and look; Cancel inserts nothing.
  if (!editorCommandPort().EditTableProperties(host->Editor())) UndoBackTo(host->Editor(), before);
  host->View().CaretMoved();
}

// The built-in kinds, then the user's table-block presets.
void FillBlocksMenu(QMenu& menu) {
  // Clearing deletes the actions the menu owns, and their connections go with them, so refilling
  // does not pile up handlers.
  menu.clear();
  std::vector<std::string> names = {"Type I", "Type II", "Type III"};
  for (const std::string& preset : TableBlockPresetNames()) names.push_back(preset);
  // The position in the list is the border type handed to InsertBox: "Type III" passes 2 and the
  // first preset passes 3. Reordering the names would change what the entries insert.
  for (size_t i = 0; i < names.size(); ++i)
    QObject::connect(menu.addAction(QString::fromStdString(names[i])), &QAction::triggered, &menu,
                     [i, name = names[i]] { InsertBox(static_cast<int>(i), name); });
  menu.addSeparator();
  QObject::connect(menu.addAction("Manage Table Blocks"), &QAction::triggered, &menu, [] {
    // Tested on the click, since the menu is also built when no project is open.
    if (AppState() == kProjectBound && WebIni()) ShowTableBlockPresets(WebIni()->ProjectFolder());
  });
}

// The wizard's rows become a data table at the caret; its file goes again.
void ImportDataIntoTable(QWidget* owner) {
  PageEditorHost* host = MainPageEditor();
  if (AppState() != kProjectBound || !host || !WebIni()) return;
  const std::string file = WebIni()->ProjectFolder() + "import.txt";
  // A negative result, or no file left by the wizard, ends the import with the page untouched.
  if (RunTableImportWizard(file, host->PasteCharset(), owner) < 0 || !IsFile(file)) return;
  InsertImportedTable(host->Editor(), LoadTextFile(file));
  // Goes after the load above, which reads the rows from this file.
  DeleteFiles(file);
  host->View().CaretMoved();
}

}  // namespace

void InstallTableRibbon(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  // The group is found by its object name; without the page or the group nothing is installed.
  auto* group = page ? page->findChild<RibbonGroup*>("group_Tables and Layout") : nullptr;
  if (!group) return;
  auto* table = new QAction("Table", &window);
  table->setObjectName("abtn_table");
  QToolButton* tableButton = group->AddAction(table);
  QObject::connect(table, &QAction::triggered, &window, [tableButton] { OpenTablePicker(tableButton); });

  auto* blocks = new QAction("Blocks", &window);
  blocks->setObjectName("abtn_blocks");
  auto* menu = new QMenu(&window);
  menu->setObjectName("mi_blocks");
  FillBlocksMenu(*menu);
  // Refilled at each opening, so presets added or removed in the meantime show up without a
  // restart.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { FillBlocksMenu(*menu); });
  blocks->setMenu(menu);
  QObject::connect(blocks, &QAction::triggered, &window, [] { InsertBox(0, "Type I"); });
  // With this mode the button itself triggers the action, which inserts "Type I", and only its
  // arrow opens the menu.
  if (QToolButton* button = group->AddAction(blocks)) button->setPopupMode(QToolButton::MenuButtonPopup);

  auto* import = new QAction("Import Data Into Table", &window);
  import->setObjectName("act_importdata");
  // The window is also the connection's context object, so the captured reference is not used
  // after the window is gone.
  QObject::connect(import, &QAction::triggered, &window, [&window] { ImportDataIntoTable(&window); });
  group->AddAction(import);
}

}  // namespace vlm
