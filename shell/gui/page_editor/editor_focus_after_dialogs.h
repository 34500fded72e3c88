// Gives the keyboard back to the page editor after a modal dialog that
// changed the page, so Ctrl+Z undoes the dialog's work at once, wherever the
// focus stood when the dialog opened (the page tree, the ribbon) and whether
// or not the window system activates the main window again.
#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>

namespace vlm {

namespace editor {
class EditorCore;
class PageEditorView;
}  // namespace editor

class EditorFocusAfterDialogs : public QObject {
 public:
  EditorFocusAfterDialogs(editor::EditorCore& editor, editor::PageEditorView& view);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  editor::EditorCore& editor_;
  QPointer<editor::PageEditorView> view_;
  QHash<QObject*, long> serialAtShow_;  // per open modal dialog
};

}  // namespace vlm
