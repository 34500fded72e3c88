// Mouse on the page editor view: a press places the caret, a drag selects
// (from one cell into another of the same table, the cell rectangle), Shift
// extends, a double click selects the word. The view raises the signals.
#pragma once
#include <QPoint>
#include <optional>

#include "editor/core/api/editor.h"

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
  bool selecting() const { return anchor_.has_value(); }

 private:
  PageEditorView& view_;
  IEditor& editor_;
  std::optional<Position> anchor_;  // set while the left button selects
};

}  // namespace vlm::editor
