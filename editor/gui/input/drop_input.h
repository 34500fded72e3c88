// Drops on the page editor view: our fragments, the fields palette's
// entries, web addresses, files and plain text. A drop caret shows where the
// drop goes while the drag is over the page.
#pragma once
#include <QPoint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/api/editor.h"
#include "editor/core/input/dropped_files.h"

class QDragMoveEvent;
class QDropEvent;
class QMimeData;

namespace vlm::editor {

class PageEditorView;

// What the fields palette offers while its entries are dragged.
inline constexpr char kPaletteMimeType[] = "application/x-vellomar-palette";

class DropInput {
 public:
  DropInput(PageEditorView& view, IEditor& editor) : view_(view), editor_(editor) {}

  // Where dropped pictures are named, the code page of text files.
  FileDropContext& files() { return files_; }
  // Sees the dropped local files first and removes those it took; the
  // others are inserted here.
  std::function<void(std::vector<std::string>& files)> filesDropped;

  // Enter and move: accepted where the editor can insert; the drop caret
  // follows the mouse.
  void Move(QDragMoveEvent& event);
  void Drop(QDropEvent& event);
  // Puts the drop caret at the place under a viewport point.
  void MoveDropCaret(QPoint point);
  // Hides the drop caret.
  void EndDrag();
  const std::optional<Position>& dropCaret() const { return dropCaret_; }

 private:
  bool Accepts(const QMimeData& data) const;
  // True when something was inserted or handed over.
  bool Insert(const QMimeData& data, LinkOrigin origin);
  bool InsertUrls(const QMimeData& data, LinkOrigin origin);

  PageEditorView& view_;
  IEditor& editor_;
  FileDropContext files_;
  std::optional<Position> dropCaret_;
};

}  // namespace vlm::editor
