// Mouse on the page editor view: a press places the caret, a drag selects
// (from one cell into another of the same table, the cell rectangle), Shift
// extends, a right click outside the selection places the caret before the
// menu opens, a double click selects the word, a selected picture's handles
// resize it. The view raises the signals.
#pragma once
#include <QPoint>
#include <QRect>
#include <optional>

#include "editor/core/api/editor.h"
#include "editor/core/layout/hit_test.h"

class QMouseEvent;

namespace vlm::editor {

class PageEditorView;

class MouseInput {
 public:
  MouseInput(PageEditorView& view, IEditor& editor) : view_(view), editor_(editor) {}

  void Press(const QMouseEvent& event);
  void Move(const QMouseEvent& event);
  void Release(const QMouseEvent& event);
  void DoubleClick(const QMouseEvent& event);
  // The picture's box while one of its handles is dragged.
  std::optional<QRect> resizeOutline() const;
  // Selecting follows the mouse while the view scrolls under it.
  void SelectTo(QPoint point);

 private:
  void PlaceCaret(const Hit& hit);
  bool PressHandle(QPoint point);
  void FinishResize();

  struct Resize {
    int handle;
    QPoint from;
    QRect box, now;
  };
  PageEditorView& view_;
  IEditor& editor_;
  std::optional<Position> anchor_;  // set while the left button selects
  std::optional<Resize> resize_;    // set while a handle is dragged
};

}  // namespace vlm::editor
