// The view's edit actions (Undo, Redo, Select All, Delete), enabled as the
// editing core allows. Their shortcuts also work while the window is not
// active: the view hands its unclaimed key presses here.
#pragma once
#include <QAction>
#include <QObject>
#include <vector>

#include "editor/core/api/editor.h"

class QKeyEvent;
class QWidget;

namespace vlm::editor {

class EditorActions : public QObject {
  Q_OBJECT
 public:
  EditorActions(QWidget& owner, IEditor& editor);

  QAction* undo() const { return undo_; }
  QAction* redo() const { return redo_; }
  QAction* selectAll() const { return selectAll_; }
  QAction* deleteSelection() const { return delete_; }

  // Enables the actions as the core can undo, redo and has a selection.
  void Update();
  // Triggers the enabled action whose shortcut the key is; true when one did.
  bool TriggerFor(const QKeyEvent& event);

 signals:
  // After each action that changed the document.
  void changed();

 private:
  QAction* Add(const QString& text, const QList<QKeySequence>& keys, void (EditorActions::*run)());
  void RunUndo();
  void RunRedo();
  void RunSelectAll();
  void RunDelete();

  QWidget& owner_;
  IEditor& editor_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* selectAll_ = nullptr;
  QAction* delete_ = nullptr;
  std::vector<QAction*> all_;
};

}  // namespace vlm::editor
