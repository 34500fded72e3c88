/*
 * Builds the mini editor's context menu once and afterwards only changes what it shows. The
 * entries made here go through Entry, which runs the command and then the owner's changed hook;
 * table and block entries reach it through TableEntry with a numeric command code. Undo, redo,
 * cut, copy and paste are the editor's own actions and bypass that path. The constructor must
 * finish both build steps before SetBulletsMenu or Apply is called, because these use the
 * separator and the entry pointers set there.
 */
#include "commands/gui/mini_editor/mini_editor_menu.h"

#include "commands/core/inserts/object_inserts.h"

#include "editor/core/api/editor.h"
#include "editor/gui/input/editor_actions.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/not_built.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/page_editor/horizontal_rule.h"
#include "shell/core/page_editor/plugin_commands.h"

namespace vlm {

// Entries appear in the order they are added, so the sequence of calls here is the layout of the
// menu. The hooks are moved into hooks_ first, and the entries read them through this when
// triggered, not while the menu is built.
MiniEditorMenu::MiniEditorMenu(editor::IEditor& editor, editor::EditorActions& actions, Hooks hooks, QWidget* parent)
    : QMenu(parent), editor_(editor), hooks_(std::move(hooks)) {
  setObjectName("pop_minieditor");
  // These actions are shared with the editor, not copied. When Apply disables copy, cut or paste,
  // the change also shows wherever else the same action is used.
  undo = actions.undo();
  redo = actions.redo();
  cut = actions.cut();
  copy = actions.copy();
  paste = actions.paste();
  addActions({undo, redo});
  addSeparator();
  addActions({cut, copy, paste});
  // The charset is asked for at the moment of the paste, so a change made after the menu was built
  // still counts.
  pasteAsText =
      Entry(this, "Paste As Text", [this] { editorCommandPort().PasteAsPlainText(editor_, hooks_.pasteCharset()); });
  addSeparator();
  BuildEntries();
  BuildBlockMenus();
}

// The changed hook runs after the command, so it sees the finished edit, and it may be left empty.
// The other hooks are called without such a check and have to be set by the owner.
QAction* MiniEditorMenu::Entry(QMenu* menu, const QString& caption, std::function<void()> work) {
  QAction* action = menu->addAction(caption);
  connect(action, &QAction::triggered, this, [this, work = std::move(work)] {
    work();
    if (hooks_.changed) hooks_.changed();
  });
  return action;
}

// The code is captured by value, so callers may pass a loop variable.
QAction* MiniEditorMenu::TableEntry(QMenu* menu, const QString& caption, int code, bool keepBlockParams) {
  return Entry(menu, caption, [this, code, keepBlockParams] {
    editorCommandPort().ExecuteTableCommand(editor_, code, keepBlockParams);
  });
}

void MiniEditorMenu::BuildEntries() {
  insert = addMenu("Insert");
  Entry(insert, "HTML/Scripts", [this] { InsertPlugin(editor_, "htmlcode"); });
  Entry(insert, "Horizontal Rule", [this] { InsertHorizontalRule(editor_); });
  Entry(insert, "Lorem Ipsum", [this] { InsertLoremIpsum(editor_, ProgramFolder() + "plugins/ipsum.txt"); });
  specialCharacters = addMenu("Insert Special Characters");
  int characterCode = 0;
  // The position in the list is the code: the counter is raised before use, giving 1 for the first
  // name, 6 for "Euro" and 8 for "Cents". A new name in the middle would shift the codes after it.
  for (const char* character : {"Copyrigt", "Registered", "Trademark", "Pound", "Yen", "Euro", "Plus/Minus", "Cents"})
    Entry(specialCharacters, character, [this, code = ++characterCode] { InsertSpecialCharacter(editor_, code); });
  // Kept as the anchor for SetBulletsMenu, which places the Bullets menu before this separator and
  // so after the special characters.
  bullets_ = addSeparator();
  buttonToText = Entry(this, "Button To Text", [this] { editorCommandPort().ButtonToText(editor_); });
  textToButton = Entry(this, "Text To Button", [this] { hooks_.textTo(false); });
  textToQr = Entry(this, "Text to QR", [this] { hooks_.textTo(true); });
  buttonFactory = Entry(this, "Button Factory", [this] { editorCommandPort().EditCssButton(editor_, ""); });
  addSeparator();
  lists = addMenu("Lists");
  Entry(lists, "Increase list level", [this] { editor_.ChangeListLevel(1); });
  Entry(lists, "Decrease list level", [this] { editor_.ChangeListLevel(-1); });
  extra = addMenu("Extra");
  Entry(extra, "Spelling", [this] { editorCommandPort().CheckSpelling(editor_); });
  clear = addMenu("Clear");
  // Here the counter is raised after use, so the codes start at zero: "Left" is 0, "Both" is 2 and
  // "Unclear" is 3.
  int code = 0;
  for (const char* side : {"Left", "Right", "Both", "Unclear"})
    Entry(clear, side, [this, clearCode = code++] { editorCommandPort().SetClearSides(editor_, clearCode); });
  replaceImage = Entry(this, "Replace Image", [this] { editorCommandPort().ReplaceCurrentImage(editor_); });
  properties = Entry(this, "Properties", [this] { hooks_.properties(); });
  properties->setObjectName("mi_minieditor_properties");
}

void MiniEditorMenu::BuildBlockMenus() {
  addSeparator();
  divMenu = addMenu("Div Properties");
  Entry(divMenu, "Div Properties", [this] { editorCommandPort().EditBlockProperties(editor_, "div"); });
  // A div box's columns take their settings along.
  divColumnInsert = TableEntry(divMenu, "Insert Column", 4, true);
  // The same code 6 deletes a slide, a tab or a table column in the menus below, but there
  // keepBlockParams stays false.
  divColumnsDelete = TableEntry(divMenu, "Delete Columns", 6, true);
  slidebarMenu = addMenu("Slidebar Properties");
  Entry(slidebarMenu, "Properties", [this] { editorCommandPort().EditBlockProperties(editor_, "scr"); });
  TableEntry(slidebarMenu, "Insert Slide", 4);
  TableEntry(slidebarMenu, "Delete Slide", 6);
  listMenu = addMenu("Vertical List Properties");
  Entry(listMenu, "Properties", [this] { editorCommandPort().EditBlockProperties(editor_, "ul"); });
  TableEntry(listMenu, "Insert Row", 1);
  TableEntry(listMenu, "Insert Rows", 13);
  TableEntry(listMenu, "Delete Row", 5);
  TableEntry(listMenu, "Delete Rows", 5);  // the selected rows, as "Delete Row" of a longer selection
  tableMenu = addMenu("Table");
  tableMenu->setObjectName("mi_minieditor_table");
  Entry(tableMenu, "Properties", [this] { editorCommandPort().EditTableProperties(editor_); });
  // Only the first pair spells out its type; the plain braces after it are converted to that type.
  // The codes are command numbers, not positions, so these rows can be reordered freely.
  for (const auto& [caption, tableCode] : {std::pair{"Insert Row", 1},
                                           {"Insert Column", 3},
                                           {"Insert rows or columns", 13},
                                           {"Delete Rows", 5},
                                           {"Delete Columns", 6},
                                           {"Merge Cells", 7},
                                           {"Merge Cells in Selected Rows", 16},
                                           {"Split into Columns", 11},
                                           {"Split into Rows", 12},
                                           {"Select Current Table", 15}})
    TableEntry(tableMenu, caption, tableCode);
  clearWidths = TableEntry(tableMenu, "Clear All Cells Widths", 18);
  clearHeights = TableEntry(tableMenu, "Clear All Cells Heights", 19);
  tabsMenu = addMenu("Tabs Properties");
  Entry(tabsMenu, "Properties", [this] { editorCommandPort().EditBlockProperties(editor_, "tab"); });
  TableEntry(tabsMenu, "Insert Tab", 4);
  TableEntry(tabsMenu, "Delete Tab", 6);
  cellProperties = Entry(this, "Cell Properties", [this] { editorCommandPort().EditCellProperties(editor_); });
}

// The separator must exist already. Qt's insertMenu does not take ownership, so the caller keeps
// the menu alive, and the new title is set on the caller's own menu object.
void MiniEditorMenu::SetBulletsMenu(QMenu* bullets) {
  bullets->setTitle("Bullets");
  insertMenu(bullets_, bullets);
}

// Writes each state field whatever its value, so nothing is left over from the object the caret
// was on before. Submenus are hidden through their menuAction, since that is the entry in this
// menu; the QMenu itself is only the popup.
void MiniEditorMenu::Apply(const MiniMenuState& s) {
  lists->menuAction()->setVisible(s.lists);
  properties->setVisible(s.properties);
  properties->setText(QString::fromStdString(s.propertiesCaption));
  replaceImage->setVisible(s.replaceImage);
  buttonToText->setVisible(s.buttonToText);
  buttonFactory->setEnabled(s.buttonFactory);
  copy->setEnabled(s.copy);
  cut->setEnabled(s.cut);
  paste->setEnabled(s.paste);
  divMenu->menuAction()->setVisible(s.divProperties);
  // The column entries are greyed separately, so the Div Properties submenu can stay visible while
  // its columns cannot be changed.
  divColumnInsert->setEnabled(s.divColumns);
  divColumnsDelete->setEnabled(s.divColumns);
  slidebarMenu->menuAction()->setVisible(s.slidebar);
  listMenu->menuAction()->setVisible(s.verticalList);
  tabsMenu->menuAction()->setVisible(s.tabs);
  tableMenu->menuAction()->setVisible(s.table);
  cellProperties->setVisible(s.cellProperties);
  clearWidths->setText(QString::fromStdString(s.clearWidthsCaption));
  clearHeights->setText(QString::fromStdString(s.clearHeightsCaption));
}

}  // namespace vlm
