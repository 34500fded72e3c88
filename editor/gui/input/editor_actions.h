// The view's edit actions (Undo, Redo, Cut, Copy, Paste, Paste as Text,
// Select All, Delete), enabled as the editing core and the clipboard allow.
// Their shortcuts also work while the window is not active: the view hands
// its unclaimed key presses here.
#pragma once
#include <QAction>
#include <QObject>
#include <vector>

#include "editor/core/api/editor.h"
#include "editor/gui/clipboard/editor_clipboard.h"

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
  QAction* cut() const { return cut_; }
  QAction* copy() const { return copy_; }
  QAction* paste() const { return paste_; }
  QAction* pasteAsText() const { return pasteAsText_; }
  EditorClipboard& clipboard() { return clipboard_; }

  // Enables the actions as the core can undo, redo, has a selection or
  // something to select, and the clipboard holds something to paste.
  void Update();
  // The enabled action whose shortcut the key is, else null.
  QAction* ActionFor(const QKeyEvent& event) const;
  // Triggers that action; true when there was one.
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
  void RunCut();
  void RunCopy();
  void RunPaste();
  void RunPasteAsText();
  // Emits changed when the action changed the document.
  void Changing(bool done);

  QWidget& owner_;
  IEditor& editor_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* selectAll_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* cut_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* pasteAsText_ = nullptr;
  EditorClipboard clipboard_;
  std::vector<QAction*> all_;
};

}  // namespace vlm::editor
