// Keys of the page editor view: typing, breaks, deleting, caret movement
// (Shift extends the selection) and Tab between cells. Lines and pages are
// found on the view's layout, keeping the column the caret came from.
#pragma once
#include <QString>
#include <optional>

#include "editor/core/api/editor.h"

class QKeyEvent;

namespace vlm::editor {

class PageEditorView;

class KeyInput {
 public:
  KeyInput(PageEditorView& view, IEditor& editor) : view_(view), editor_(editor) {}

  // True when the key was the editor's.
  bool KeyPress(const QKeyEvent& event);
  // Typed text outside key presses (input methods), in the typing style.
  bool Type(const QString& text);

 private:
  bool Edit(const QKeyEvent& event);
  bool Move(const QKeyEvent& event);
  // The place a line (or a page, with `page`) above or below the caret.
  std::optional<Position> VerticalPlace(bool down, bool page);
  std::optional<Position> LineEndPlace(bool end) const;
  bool MoveToCell(bool forward);
  void MoveCaret(const Position& to, bool extend);

  PageEditorView& view_;
  IEditor& editor_;
  std::optional<int> goalX_;
};

}  // namespace vlm::editor
