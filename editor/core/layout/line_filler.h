// Fills lines of one document with the pieces of its paragraphs, beside the
// floating pictures, and aligns each line.
#pragma once
#include <vector>

#include "editor/core/layout/pieces.h"

namespace vlm::editor {

class LineFiller {
 public:
  LineFiller(const richdoc::Document& doc, DocLayout& layout, const TextMeasurer& measurer,
             const LayoutOptions& options);
  void LayoutParagraph(int first, int last);
  // Below the last line and every float.
  int bottom() const;
  // Right of the widest line (a table may be wider than the page).
  int right() const { return right_; }

 private:
  struct Bounds {
    int left = 0, right = 0;
  };
  Bounds BoundsAt(int y, const ParaIndents& indents, bool firstLine) const;
  int ClearedY(int y, bool left, bool right) const;
  void PlaceFloat(Piece& piece, int lineY);
  void FinishLine(ParaBox& para, std::vector<Piece>& line, const Bounds& bounds, bool justify);

  const richdoc::Document& doc_;
  DocLayout& layout_;
  const TextMeasurer& measurer_;
  const LayoutOptions& options_;
  ListCounter counter_;
  int y_ = 0;
  int right_ = 0;
  richdoc::ParaAlignment alignment_ = richdoc::ParaAlignment::Left;
  const richdoc::ParaStyle* style_ = nullptr;
};

}  // namespace vlm::editor
