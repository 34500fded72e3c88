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
  EditorPopupMenu(editor::EditorActions& actions, QWidget* parent);

  void Apply(const EditorMenuState& state);
  // The layout presets offered for a page of the kind (none without a
  // project: pass -1); the submenu shows only with entries.
  void FillLayoutPresets(int pageType);

  QAction *undo, *redo, *cut, *copy, *paste, *pasteUnicode, *pasteAsText, *selectAll;
  QAction *properties, *flashProperties, *tableProperties, *cellProperties;
  QAction *divProperties, *listProperties, *tabsProperties, *slidebarProperties;
  QAction *replaceImage, *editRollOver, *buttonToText, *fontImage, *buttonFactory;
  QAction *alignNone, *alignLeft, *alignRight;
  QAction *clearLeft, *clearRight, *clearBoth, *unclear;
  QAction *insertRow, *insertColumn, *divInsertColumn, *clearWidths, *clearHeights;
  QAction *search, *spelling, *restoreBackup, *systemCharacters, *savePreset;
  QMenu *lists, *alignment, *clear, *table, *zeroMode, *layoutPresets;

 signals:
  void layoutPresetChosen(const QString& baseName, int pageType);

 private:
  void NameItems();
  QAction* divSeparator_;
};

}  // namespace vlm
