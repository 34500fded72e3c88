/*
 * Turns mouse events into caret, selection and picture-resize operations on the editor. A left
 * press starts one of two drags: a resize, held in resize_, or a selection, held in anchor_. Move
 * serves the resize first, and Release ends both and stops the edge tracking. While a picture is
 * resized just the outline changes; the document is changed once, in FinishResize.
 */
#include "editor/gui/input/mouse_input.h"

#include <QMouseEvent>

#include "editor/core/input/resize_item.h"
#include "editor/core/model/doc_path.h"
#include "editor/core/model/selection_hit.h"
#include "editor/gui/input/picture_handles.h"
#include "editor/gui/view/page_editor_view.h"

namespace vlm::editor {
namespace {

// The first press of any button on a special-pages block shows its cells
// instead of its picture; that press still opens none of them. The flag is
// display state the table carries but never stores.
bool UncoverPlaceholder(const IEditor& editor, const Position& at) {
  const richdoc::Document* doc = ResolvePath(editor.document(), at.path);
  if (!doc || at.item < 0 || at.item >= doc->count() || !doc->item(at.item).table) return false;
  richdoc::Table& table = *doc->item(at.item).table;
  if (!table.placeholder) return false;
  table.placeholder = false;
  return true;
}

}  // namespace

void MouseInput::Press(const QMouseEvent& event) {
  const Hit hit = view_.HitTest(event.position().toPoint());
  emit view_.mousePressed(event.button(), hit.at);
  // The hit comes from the layout before this one and stays in use below, so the press acts on the
  // block and not on a cell that has just appeared.
  if (hit.zone == HitZone::CellGap && UncoverPlaceholder(editor_, hit.at)) view_.Relayout();
  if (event.button() == Qt::RightButton) {
    // The menu's commands act at the caret: a click beside the selection
    // moves the caret there first, one inside it keeps the selection.
    if (!SelectionHolds(editor_.selection(), hit.at)) {
      PlaceCaret(hit);
      view_.CaretMoved();
    }
    if (!(event.modifiers() & Qt::ControlModifier)) emit view_.contextMenuRequested(event.position().toPoint());
    return;
  }
  if (event.button() != Qt::LeftButton) return;
  // Handles reach beyond the picture's edge, so they are tested before the caret is placed;
  // otherwise the press would act on whatever lies under the handle.
  if (!(event.modifiers() & Qt::ShiftModifier) && PressHandle(event.position().toPoint())) return;
  if (event.modifiers() & Qt::ShiftModifier) {
    editor_.SetSelection(editor_.selection().anchor, hit.at);
    anchor_ = editor_.selection().anchor;
  } else {
    PlaceCaret(hit);
    anchor_ = hit.at;
  }
  view_.CaretMoved();
}

void MouseInput::Move(const QMouseEvent& event) {
  const QPoint point = event.position().toPoint();
  if (resize_) {
    // Measured from the press point and the box at that time, not from the last move, so clamping
    // on the way leaves no error behind. Pressed at x 300 and now at 320, the delta is 20 whatever
    // path was taken.
    resize_->now = DraggedBox(resize_->box, resize_->handle, point - resize_->from);
    view_.viewport()->update();
    return;
  }
  const Hit hit = view_.HitTest(point);
  emit view_.mouseMovedOverItem(hit.at, static_cast<int>(hit.zone));
  if (!anchor_ || !(event.buttons() & Qt::LeftButton)) {
    const std::optional<QRect> box = view_.ResizablePictureRect();
    view_.viewport()->setCursor(HandleCursor(box ? HandleAt(*box, point) : kNoHandle));
    return;
  }
  view_.TrackEdge(point);
  SelectTo(point);
}

void MouseInput::SelectTo(QPoint point) {
  if (!anchor_) return;
  const Hit hit = view_.HitTest(point);
  // Most small moves stay at the same place; stopping here spares the view a caret update for
  // each.
  if (hit.at == editor_.selection().caret) return;
  editor_.SetSelection(*anchor_, hit.at);
  view_.CaretMoved();
}

void MouseInput::Release(const QMouseEvent&) {
  if (resize_) FinishResize();
  anchor_.reset();
  view_.TrackEdge(std::nullopt);
  emit view_.mouseReleased();
}

std::optional<QRect> MouseInput::resizeOutline() const {
  if (!resize_) return std::nullopt;
  return resize_->now;
}

void MouseInput::PlaceCaret(const Hit& hit) {
  editor_.SetCaret(hit.at);
  // A click on a picture selects it.
  if (hit.zone == HitZone::Picture) editor_.SelectItem();
}

bool MouseInput::PressHandle(QPoint point) {
  const std::optional<QRect> box = view_.ResizablePictureRect();
  const int handle = box ? HandleAt(*box, point) : kNoHandle;
  if (handle == kNoHandle) return false;
  resize_ = Resize{handle, point, *box, *box};
  return true;
}

void MouseInput::FinishResize() {
  const Resize done = *resize_;
  // Cleared before the editor changes, so resizeOutline() is already empty for any repaint that
  // follows.
  resize_.reset();
  const std::optional<PictureInfo> picture = editor_.CurrentPictureInfo();
  // A handle pressed and released without a size change leaves the document alone. The spacing
  // counts on both sides: a box dragged to 200 x 100 with spacing 5 asks for 210 x 110.
  if (picture && done.now.size() != done.box.size())
    ResizeEditorItem(editor_, done.now.width() + 2 * picture->spacing, done.now.height() + 2 * picture->spacing);
  view_.CaretMoved();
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
