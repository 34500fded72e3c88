/*
 * Builds the whole context menu once, with an entry for each kind of object, and afterwards only
 * shows, hides, enables, checks or renames entries. Apply copies a ready EditorMenuState onto them
 * and decides nothing itself; FillLayoutPresets rebuilds the one submenu whose entries vary.
 * Commands that share a handler are told apart by the code stored as the action's data, so the
 * codes set in the constructor are part of the contract with whoever wires the menu.
 */
#include "shell/gui/page_editor/editor_popup_menu.h"

#include "shell/core/page_editor/page_layout_menu.h"

namespace vlm {

EditorPopupMenu::EditorPopupMenu(editor::EditorActions& actions, QWidget* parent) : QMenu(parent) {
  setObjectName("pop_editor");
  // These actions belong to the view, so enabling or disabling them in Apply takes effect wherever
  // else they are shown. Apply leaves undo, redo and selectAll as they are.
  undo = actions.undo();
  redo = actions.redo();
  cut = actions.cut();
  copy = actions.copy();
  paste = actions.paste();
  pasteAsText = actions.pasteAsText();
  selectAll = actions.selectAll();
  addActions({undo, redo});
  addSeparator();
  addActions({cut, copy, paste});
  pasteUnicode = addAction("Paste Unicode");
  addActions({pasteAsText, selectAll});
  addSeparator();
  properties = addAction("Properties");
  flashProperties = addAction("Flash Properties");
  replaceImage = addAction("Replace Image");
  editRollOver = addAction("Edit Roll-Over Html");
  buttonToText = addAction("Button To Text");
  fontImage = addAction("Font Image");
  buttonFactory = addAction("Button Factory");
  alignment = addMenu("Alignment");
  alignNone = alignment->addAction("None");
  alignLeft = alignment->addAction("Left");
  alignRight = alignment->addAction("Right");
  // The float and clear codes are the items' data.
  for (int code = 0; QAction * a : {alignNone, alignLeft, alignRight}) {
    a->setCheckable(true);
    // Gives None 0, Left 1 and Right 2, the same numbers Apply compares with alignmentChecked.
    // Reordering the list would change the codes.
    a->setData(code++);
  }
  clear = addMenu("Clear");
  clearLeft = clear->addAction("Left");
  clearRight = clear->addAction("Right");
  clearBoth = clear->addAction("Both");
  unclear = clear->addAction("Unclear");
  for (int code = 0; QAction * a : {clearLeft, clearRight, clearBoth, unclear}) {
    // Codes run Left 0, Right 1, Both 2, Unclear 3. Unclear is a plain command, so it is enabled
    // or disabled by Apply but carries no check mark.
    a->setCheckable(a != unclear);
    a->setData(code++);
  }
  lists = addMenu("Lists");
  htmlScripts = addAction("HTML/Scripts");
  addSeparator();
  listProperties = addAction("Vertical List Properties");
  // A code names an operation, not a block: 4 is Insert Column in a div, Insert Tab in tabs and
  // Insert Slide in a slidebar, and 6 is the matching deletion. The handler has to know the block
  // from the caret.
  listInsertRow = BlockCommand("Insert Row", 1);
  listInsertRows = BlockCommand("Insert Rows", 13);
  listDeleteRows = BlockCommand("Delete Rows", 5);
  listMergeRows = BlockCommand("Merge Rows", 7);
  divProperties = addAction("Div Properties");
  divSeparator_ = addSeparator();
  divInsertColumn = BlockCommand("Insert Column", 4, true);
  divDeleteColumns = BlockCommand("Delete Columns", 6, true);
  tabsProperties = addAction("Tabs Properties");
  tabInsert = BlockCommand("Insert Tab", 4);
  tabDelete = BlockCommand("Delete Tab", 6);
  slidebarProperties = addAction("Slidebar properties");
  slideInsert = BlockCommand("Insert Slide", 4);
  slideDelete = BlockCommand("Delete Slide", 6);
  table = addMenu("Table");
  // Each table item carries its table command code.
  const auto tableItem = [this](const char* caption, int code) {
    QAction* item = table->addAction(caption);
    item->setData(code);
    return item;
  };
  insertRow = tableItem("Insert Row", 1);
  insertColumn = tableItem("Insert Column", 3);
  tableItem("Insert rows or columns", 13);
  tableItem("Duplicate Row", 17);
  table->addSeparator();
  tableItem("Delete Rows", 5);
  tableItem("Delete Columns", 6);
  table->addSeparator();
  tableItem("Merge Cells", 7);
  tableItem("Merge Cells in Selected Rows", 16);
  tableItem("Split into Columns", 11);
  tableItem("Split into Rows", 12);
  table->addSeparator();
  tableItem("Select Current Table", 15);
  clearWidths = tableItem("Clear All Cells Widths", 18);
  clearHeights = tableItem("Clear All Cells Heights", 19);
  tableItem("Set Width 100%", 20);
  table->addSeparator();
  tableProperties = table->addAction("Table Properties");
  cellProperties = addAction("Cell Properties");
  zeroMode = addMenu("ZERO Mode fields");
  // Apply finds these two entries by position, so they must stay the first two, in this order.
  zeroMode->addAction("LEVEL2MENU");
  zeroMode->addAction("LEVEL3MENU");
  addSeparator();
  search = addAction("Search In This Page");
  spelling = addAction("Spelling");
  restoreBackup = addAction("Restore page from back-up");
  systemCharacters = addAction("Show System Characters");
  systemCharacters->setCheckable(true);
  savePreset = addAction("Save Page Layout Preset");
  layoutPresets = addMenu("Page Layout Presets");
  // Hidden until FillLayoutPresets has found entries to offer.
  layoutPresets->menuAction()->setVisible(false);
  // Has to come last, because it goes through pointers that are set throughout the constructor.
  NameItems();
}

// Adds the item at the current end of the menu, so the order of calls in the constructor is the
// order on screen. The property is set on every block command, false included, and can be read
// without checking that it exists.
QAction* EditorPopupMenu::BlockCommand(const char* caption, int code, bool keepBlockParams) {
  QAction* item = addAction(caption);
  item->setData(code);
  item->setProperty("keepBlockParams", keepBlockParams);
  return item;
}

// A block command added in the constructor must be added here as well, or it will not be wired
// along with the others.
QList<QAction*> EditorPopupMenu::BlockCommands() const {
  return {listInsertRow,    listInsertRows, listDeleteRows, listMergeRows, divInsertColumn,
          divDeleteColumns, tabInsert,      tabDelete,      slideInsert,   slideDelete};
}

// The table holds QObject pointers because it mixes actions and submenus. Lookups by object name
// depend on the exact spelling, uneven capitals included.
void EditorPopupMenu::NameItems() {
  // The names users and tests know the entries by.
  const std::pair<QObject*, const char*> names[] = {{pasteUnicode, "action_edit_pasteunicode"},
                                                    {properties, "mi_webpop_properties"},
                                                    {flashProperties, "mi_webPop_objecteditDirect"},
                                                    {alignment, "mi_float"},
                                                    {lists, "mi_ListsRight"},
                                                    {tableProperties, "miTableProperties"},
                                                    {search, "mi_popRVE_search"},
                                                    {spelling, "Spelling1"},
                                                    {restoreBackup, "mirRestore"},
                                                    {systemCharacters, "ShowSpecialCharacters1"},
                                                    {layoutPresets, "mi_pagelayouts"},
                                                    {htmlScripts, "mi_htmlscripts"},
                                                    {tabInsert, "mi_tabinsert"},
                                                    {tabDelete, "mi_tabdelete"},
                                                    {slideInsert, "mi_slideinsert"},
                                                    {slideDelete, "mi_slidedelete"},
                                                    {divDeleteColumns, "mi_divdeletecolumns"},
                                                    {listInsertRow, "mi_ulinsertrow"},
                                                    {listInsertRows, "mi_ulinsertrows"},
                                                    {listDeleteRows, "mi_uldeleterows"},
                                                    {listMergeRows, "mi_ulmergerows"}};
  for (const auto& [item, name] : names) item->setObjectName(name);
}

// Meant to run before each showing, since items keep the state of the last call. Submenus are
// hidden through their menuAction, which is the entry in this menu; hiding the QMenu itself would
// only close its popup.
void EditorPopupMenu::Apply(const EditorMenuState& s) {
  lists->menuAction()->setVisible(s.lists);
  properties->setVisible(s.properties);
  properties->setText(QString::fromStdString(s.propertiesCaption));
  replaceImage->setVisible(s.replaceImage);
  editRollOver->setVisible(s.editRollOverHtml);
  buttonToText->setVisible(s.buttonToText);
  fontImage->setVisible(s.fontImage);
  flashProperties->setVisible(s.flashProperties);
  // The tag travels with the action, so its handler can read it when the item is triggered.
  flashProperties->setData(s.flashPropertiesTag);
  alignment->menuAction()->setVisible(s.alignment);
  // At most one of the three is checked: a value of 1 checks Left only, and a value outside 0 to 2
  // clears all three.
  alignNone->setChecked(s.alignmentChecked == 0);
  alignLeft->setChecked(s.alignmentChecked == 1);
  alignRight->setChecked(s.alignmentChecked == 2);
  buttonFactory->setEnabled(s.buttonFactory);
  clearLeft->setChecked(s.clearLeftChecked);
  clearRight->setChecked(s.clearRightChecked);
  clearBoth->setChecked(s.clearBothChecked);
  unclear->setEnabled(s.unclearEnabled);
  copy->setEnabled(s.copy);
  cut->setEnabled(s.cut);
  paste->setEnabled(s.paste);
  pasteUnicode->setVisible(s.pasteUnicode);
  pasteAsText->setEnabled(s.pasteAsText);
  listProperties->setVisible(s.verticalList);
  for (QAction* item : {listInsertRow, listInsertRows, listDeleteRows, listMergeRows}) item->setVisible(s.verticalList);
  divProperties->setVisible(s.divProperties);
  divSeparator_->setVisible(s.divProperties);
  divSeparator_->setEnabled(s.divSeparator);
  for (QAction* item : {divInsertColumn, divDeleteColumns}) {
    item->setVisible(s.divProperties);
    // One flag serves both column commands, so Delete Columns is greyed together with Insert
    // Column.
    item->setEnabled(s.divInsertColumn);
  }
  tabsProperties->setVisible(s.tabsProperties);
  for (QAction* item : {tabInsert, tabDelete}) item->setVisible(s.tabsProperties);
  slidebarProperties->setVisible(s.slidebar);
  for (QAction* item : {slideInsert, slideDelete}) item->setVisible(s.slidebar);
  slidebarProperties->setText(QString::fromStdString(s.slidebarCaption));
  // The kind is kept as data because the caption is text for the user and can differ from one
  // slidebar to the next.
  slidebarProperties->setData(QString::fromStdString(s.slidebarKind));
  table->menuAction()->setVisible(s.table);
  cellProperties->setVisible(s.cellProperties);
  // An empty caption keeps the present text, which can be one set by an earlier Apply and not the
  // constructor's.
  if (!s.clearWidthsCaption.empty()) clearWidths->setText(QString::fromStdString(s.clearWidthsCaption));
  if (!s.clearHeightsCaption.empty()) clearHeights->setText(QString::fromStdString(s.clearHeightsCaption));
  zeroMode->menuAction()->setVisible(s.zeroMode);
  const QList<QAction*> levels = zeroMode->actions();
  levels[0]->setEnabled(s.level2Menu);
  levels[1]->setEnabled(s.level3Menu);
  savePreset->setVisible(s.savePagePreset);
}

void EditorPopupMenu::FillLayoutPresets(int pageType) {
  // Starts from nothing on every call, so presets of another page type never linger; with -1 the
  // submenu stays empty and is hidden below.
  layoutPresets->clear();
  if (pageType >= 0) {
    for (const PageLayoutMenuEntry& entry : PageLayoutMenuEntries(pageType)) {
      QAction* item = layoutPresets->addAction(QString::fromStdString(entry.name));
      item->setToolTip(item->text());
      // The name and type are copied into the handler, so it depends neither on the entry, which
      // ends with the loop, nor on the item's text at the time of the click.
      connect(item, &QAction::triggered, this,
              [this, name = item->text(), type = entry.pageType] { emit layoutPresetChosen(name, type); });
    }
  }
  layoutPresets->menuAction()->setVisible(!layoutPresets->isEmpty());
}

}  // namespace vlm
