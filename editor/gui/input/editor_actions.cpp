/*
 * Builds the editing actions with their shortcuts, keeps their enabled state in step with the
 * editor and clipboard, and runs them. Add registers each action with the owner widget and in
 * all_, which ActionFor searches for a key event. Commands that can edit the document pass their
 * result through Changing, which emits changed on success and then refreshes the actions.
 */
#include "editor/gui/input/editor_actions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "editor/core/model/doc_path.h"

namespace vlm::editor {

EditorActions::EditorActions(QWidget& owner, IEditor& editor)
    : QObject(&owner), owner_(owner), editor_(editor), clipboard_(editor) {
  undo_ = Add(tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &EditorActions::RunUndo);
  redo_ = Add(tr("&Redo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
              &EditorActions::RunRedo);
  selectAll_ = Add(tr("Select &All"), {QKeySequence(Qt::CTRL | Qt::Key_A)}, &EditorActions::RunSelectAll);
  delete_ = Add(tr("&Delete"), {}, &EditorActions::RunDelete);
  cut_ = Add(tr("Cu&t"), {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
             &EditorActions::RunCut);
  copy_ = Add(tr("&Copy"), {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
              &EditorActions::RunCopy);
  paste_ = Add(tr("&Paste"), {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
               &EditorActions::RunPaste);
  pasteAsText_ =
      Add(tr("Paste as &Text"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}, &EditorActions::RunPasteAsText);
  // Connected after the actions exist, because Update uses their pointers without a check.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditorActions::Update);
  Update();
}

QAction* EditorActions::Add(const QString& text, const QList<QKeySequence>& keys, void (EditorActions::*run)()) {
  auto* action = new QAction(text, this);
  action->setShortcuts(keys);
  // The shortcut works while the owner or one of its child widgets has the focus.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(action, &QAction::triggered, this, run);
  owner_.addAction(action);
  all_.push_back(action);
  return action;
}

void EditorActions::Update() {
  const bool editable = !editor_.readOnly();
  undo_->setEnabled(editable && editor_.CanUndo());
  redo_->setEnabled(editable && editor_.CanRedo());
  const richdoc::Document& doc = editor_.currentDocument();  // the page, or the cell holding the caret
  // A single item of length 0 leaves nothing to select, so one item counts only if it has content.
  selectAll_->setEnabled(doc.count() > 1 || (doc.count() == 1 && ItemLength(doc.item(0)) > 0));
  delete_->setEnabled(editable && editor_.HasSelection());
  cut_->setEnabled(editable && editor_.HasSelection());
  copy_->setEnabled(editor_.HasSelection());
  // CanPaste tests read-only itself, while HasText looks just at the clipboard; that is why the
  // next line adds editable.
  paste_->setEnabled(clipboard_.CanPaste());
  pasteAsText_->setEnabled(editable && clipboard_.HasText());
}

// Disabled actions are passed over, so their keys give null and stay free for other handling. Any
// of an action's shortcuts may match: Ctrl+Y finds Redo as well as Ctrl+Shift+Z.
QAction* EditorActions::ActionFor(const QKeyEvent& event) const {
  const QKeySequence pressed(event.keyCombination());
  for (QAction* action : all_)
    if (action->isEnabled() && action->shortcuts().contains(pressed)) return action;
  return nullptr;
}

bool EditorActions::TriggerFor(const QKeyEvent& event) {
  QAction* action = ActionFor(event);
  if (action) action->trigger();
  // True means an action was triggered, not that the document changed.
  return action != nullptr;
}

void EditorActions::Changing(bool done) {
  if (done) emit changed();
  // Refreshes after a failed command too, and after the listeners of changed have run on success.
  Update();
}

void EditorActions::RunUndo() { Changing(editor_.Undo()); }

void EditorActions::RunRedo() { Changing(editor_.Redo()); }

void EditorActions::RunSelectAll() {
  editor_.SelectAll();
  Update();
}

void EditorActions::RunDelete() { Changing(editor_.DeleteSelection()); }

void EditorActions::RunCut() { Changing(clipboard_.Cut()); }

// Copying leaves the document as it is, so changed is not emitted.
void EditorActions::RunCopy() {
  clipboard_.Copy();
  Update();
}

void EditorActions::RunPaste() { Changing(clipboard_.Paste()); }

void EditorActions::RunPasteAsText() { Changing(clipboard_.PasteAsText()); }

}  // namespace vlm::editor
