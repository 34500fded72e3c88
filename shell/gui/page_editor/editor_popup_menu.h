// The page editor's context menu: its items, and the state of each copied
// from the EditorMenuState of the object at the caret.
#pragma once
#include <QMenu>

#include "editor/gui/input/editor_actions.h"
#include "shell/core/page_editor/editor_menu_state.h"

namespace vlm {

class EditorPopupMenu : public QMenu {
  Q_OBJECT
 public:
  // The clipboard and undo items are the view's own actions.
  EditorPopupMenu(editor::EditorActions &actions, QWidget *parent);

  void Apply(const EditorMenuState &state);
  // The layout presets offered for a page of the kind (none without a
  // project: pass -1); the submenu shows only with entries.
  void FillLayoutPresets(int pageType);

  QAction *undo, *redo, *cut, *copy, *paste, *pasteUnicode, *pasteAsText, *selectAll;
  QAction *properties, *flashProperties, *tableProperties, *cellProperties;
  QAction *divProperties, *listProperties, *tabsProperties, *slidebarProperties;
  QAction *replaceImage, *editRollOver, *buttonToText, *fontImage, *buttonFactory;
  QAction *alignNone, *alignLeft, *alignRight;
  QAction *clearLeft, *clearRight, *clearBoth, *unclear;
  QAction *insertRow, *insertColumn, *clearWidths, *clearHeights;
  QAction *htmlScripts;
  // A block's own commands, shown with its properties entry; each carries
  // its table command code, the div box's with its settings kept.
  QAction *divInsertColumn, *divDeleteColumns;
  QAction *listInsertRow, *listInsertRows, *listDeleteRows, *listMergeRows;
  QAction *tabInsert, *tabDelete, *slideInsert, *slideDelete;
  // The block commands above, for wiring.
  QList<QAction *> BlockCommands() const;
  QAction *search, *spelling, *restoreBackup, *systemCharacters, *savePreset;
  QMenu *lists, *alignment, *clear, *table, *zeroMode, *layoutPresets;

 signals:
  void layoutPresetChosen(const QString &baseName, int pageType);

 private:
  void NameItems();
  QAction *BlockCommand(const char *caption, int code, bool keepBlockParams = false);
  QAction *divSeparator_;
};

}  // namespace vlm
