// The page editor's side of the system clipboard: our own fragment (styles
// and pictures inside) for pasting into another page, plain text for other
// programs (selected cells by tabs and lines). Pasting prefers the fragment,
// then HTML from other programs, then plain text; a picture is left to the
// host's paste (pasteRequested).
#pragma once
#include <QString>
#include <functional>

#include "editor/core/api/editor.h"

class QClipboard;
class QMimeData;

namespace vlm::editor {

inline constexpr char kFragmentMimeType[] = "application/x-vellomar-fragment";

class EditorClipboard {
 public:
  explicit EditorClipboard(IEditor& editor, QClipboard* clipboard = nullptr);

  bool Copy();
  // Copy and delete as one undo step.
  bool Cut();
  bool Paste();
  bool PasteAsText();
  bool CanPaste() const;
  bool HasText() const;

  // Sees each paste first; true when the host pasted instead.
  std::function<bool()> pasteRequested;

 private:
  const QMimeData* Offered() const;
  bool PasteFragment(const QMimeData& data);
  bool PasteHtml(const QMimeData& data);
  bool PasteText(const QString& text);

  IEditor& editor_;
  QClipboard* clipboard_;
};

}  // namespace vlm::editor
