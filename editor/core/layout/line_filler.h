// Fills lines of one document with the pieces of its paragraphs, beside the
// floating pictures, and aligns each line.
#pragma once
#include <memory>
#include <vector>

#include "editor/core/layout/pieces.h"

namespace vlm::editor {

class LineFiller {
 public:
  // Starts at StartY with the list numbers counted so far (a later layout
  // resumes in the middle of a document).
  LineFiller(const richdoc::Document& doc, DocLayout& layout, const TextMeasurer& measurer,
             const LayoutOptions& options, int startY = 0, std::shared_ptr<const ListCounter> lists = nullptr,
             const PriorTables* priors = nullptr);
  void LayoutParagraph(int first, int last);
  // Where the next paragraph would begin, before its space above.
  int y() const { return y_; }
  const std::shared_ptr<const ListCounter>& lists() const { return lists_; }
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
  std::vector<Piece> ParagraphPieces(ParaBox& para, int avail, const ParaIndents& indents);

  const richdoc::Document& doc_;
  DocLayout& layout_;
  const TextMeasurer& measurer_;
  const LayoutOptions& options_;
  std::shared_ptr<const ListCounter> lists_;
  const PriorTables* priors_;
  int y_ = 0;
  int right_ = 0;
  richdoc::ParaAlignment alignment_ = richdoc::ParaAlignment::Left;
  const richdoc::ParaStyle* style_ = nullptr;
};

}  // namespace vlm::editor
