#include "editor/gui/input/editor_actions.h"

#include <QKeyEvent>
#include <QWidget>

namespace vlm::editor {

EditorActions::EditorActions(QWidget& owner, IEditor& editor) : QObject(&owner), owner_(owner), editor_(editor) {
  undo_ = Add(tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &EditorActions::RunUndo);
  redo_ = Add(tr("&Redo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
              &EditorActions::RunRedo);
  selectAll_ = Add(tr("Select &All"), {QKeySequence(Qt::CTRL | Qt::Key_A)}, &EditorActions::RunSelectAll);
  delete_ = Add(tr("&Delete"), {}, &EditorActions::RunDelete);
  Update();
}

QAction* EditorActions::Add(const QString& text, const QList<QKeySequence>& keys, void (EditorActions::*run)()) {
  auto* action = new QAction(text, this);
  action->setShortcuts(keys);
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
  delete_->setEnabled(editable && editor_.HasSelection());
}

bool EditorActions::TriggerFor(const QKeyEvent& event) {
  const QKeySequence pressed(event.keyCombination());
  for (QAction* action : all_)
    if (action->isEnabled() && action->shortcuts().contains(pressed)) {
      action->trigger();
      return true;
    }
  return false;
}

void EditorActions::RunUndo() {
  if (editor_.Undo()) emit changed();
  Update();
}

void EditorActions::RunRedo() {
  if (editor_.Redo()) emit changed();
  Update();
}

void EditorActions::RunSelectAll() {
  editor_.SelectAll();
  Update();
}

void EditorActions::RunDelete() {
  if (editor_.DeleteSelection()) emit changed();
  Update();
}

}  // namespace vlm::editor
