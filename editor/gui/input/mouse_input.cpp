#include "editor/gui/input/mouse_input.h"

#include <QMouseEvent>

#include "editor/gui/view/page_editor_view.h"

namespace vlm::editor {

void MouseInput::Press(const QMouseEvent& event) {
  const Hit hit = view_.HitTest(event.position().toPoint());
  if (event.button() == Qt::RightButton) {
    if (!(event.modifiers() & Qt::ControlModifier)) emit view_.contextMenuRequested(event.position().toPoint());
    return;
  }
  if (event.button() != Qt::LeftButton) return;
  if (event.modifiers() & Qt::ShiftModifier) {
    editor_.SetSelection(editor_.selection().anchor, hit.at);
    anchor_ = editor_.selection().anchor;
  } else {
    editor_.SetCaret(hit.at);
    anchor_ = hit.at;
    // A click on a picture selects it.
    if (hit.zone == HitZone::Picture) editor_.SelectItem();
  }
  view_.CaretMoved();
}

void MouseInput::Move(const QMouseEvent& event) {
  const Hit hit = view_.HitTest(event.position().toPoint());
  emit view_.mouseMovedOverItem(hit.at, static_cast<int>(hit.zone));
  if (!anchor_ || !(event.buttons() & Qt::LeftButton)) return;
  if (hit.at == editor_.selection().caret) return;
  editor_.SetSelection(*anchor_, hit.at);
  view_.CaretMoved();
}

void MouseInput::Release(const QMouseEvent&) {
  anchor_.reset();
  emit view_.mouseReleased();
}

void MouseInput::DoubleClick(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  const Hit hit = view_.HitTest(event.position().toPoint());
  editor_.SetCaret(hit.at);
  if (hit.zone == HitZone::Picture)
    editor_.SelectItem();
  else
    editor_.SelectWord();
  view_.CaretMoved();
  emit view_.doubleClicked(editor_.CurrentItemCode());
}

}  // namespace vlm::editor
