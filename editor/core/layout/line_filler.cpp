/*
 * Stacks paragraphs down a document layout, filling each line with pieces and moving a running y
 * position. LayoutParagraph gets its pieces from ParagraphPieces, fits them between the bounds
 * that floats and indents leave, and hands each line to FinishLine, which aligns it, stores its
 * boxes and moves y below it. Paragraphs must be given in document order, because y, the floats
 * and the list counts carry over from one call to the next.
 */
#include "editor/core/layout/line_filler.h"

#include <algorithm>
#include <cmath>

namespace vlm::editor {
namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Type 0 is a percentage, so a 20 pixel line at 150 becomes 30; types 1, 2 and 3 add to the
// height, set its minimum and replace it. Spacing of zero or less leaves the height unchanged.
int SpacedHeight(int height, const richdoc::ParaStyle& style) {
  switch (style.lineSpacingType) {
    case 0: return style.lineSpacing > 0 ? height * style.lineSpacing / 100 : height;
    case 1: return height + std::max(0, style.lineSpacing);
    case 2: return std::max(height, style.lineSpacing);
    case 3: return style.lineSpacing > 0 ? style.lineSpacing : height;
    default: return height;
  }
}

}  // namespace

// The document, layout, measurer, options and priors are held by reference or pointer, so they
// must outlive the filler.
LineFiller::LineFiller(const richdoc::Document& doc, DocLayout& layout, const TextMeasurer& measurer,
                       const LayoutOptions& options, int startY, std::shared_ptr<const ListCounter> lists,
                       const PriorTables* priors)
    : doc_(doc),
      layout_(layout),
      measurer_(measurer),
      options_(options),
      lists_(std::move(lists)),
      priors_(priors),
      y_(startY) {}

std::vector<Piece> LineFiller::ParagraphPieces(ParaBox& para, int avail, const ParaIndents& indents) {
  para.listsBefore = lists_;
  bool hasMarker = false;
  for (int i = para.firstItem; i <= para.lastItem && !hasMarker; ++i)
    hasMarker = doc_.item(i).kind == richdoc::ItemKind::ListMarker;
  // The counts are copied only when a marker is going to advance them; a paragraph without one
  // gets an empty counter that stays unused.
  ListCounter counter = hasMarker && lists_ ? *lists_ : ListCounter{};
  std::vector<Piece> pieces =
      MakePieces(doc_, para.firstItem, para.lastItem, avail, measurer_, options_, counter, priors_);
  // The widths must be taken now, because filling the lines cuts pieces and moves them away.
  para.widths = PiecesWidths(pieces, indents);
  // The counts are shared until a marker changes them, so resuming costs no copies.
  if (hasMarker && !(lists_ ? counter == *lists_ : counter.empty()))
    lists_ = std::make_shared<const ListCounter>(std::move(counter));
  return pieces;
}

int LineFiller::bottom() const {
  int bottom = y_;
  for (const FloatBox& box : layout_.floats) bottom = std::max(bottom, box.rect.bottom());
  return bottom;
}

LineFiller::Bounds LineFiller::BoundsAt(int y, const ParaIndents& indents, bool firstLine) const {
  int leftEdge = 0, rightEdge = layout_.width;
  for (const FloatBox& box : layout_.floats) {
    if (y < box.rect.y || y >= box.rect.bottom()) continue;
    if (box.left)
      leftEdge = std::max(leftEdge, box.rect.right());
    else
      rightEdge = std::min(rightEdge, box.rect.x);
  }
  Bounds bounds;
  // A negative first indent can pull the line left, but not past a float or the page edge: left 40
  // with first -20 starts at 20, with first -60 at 0.
  bounds.left = std::max(leftEdge, leftEdge + indents.left + (firstLine ? indents.first : 0));
  // At least one pixel stays between the bounds, even where floats and indents leave no room.
  bounds.right = std::max(bounds.left + 1, rightEdge - indents.right);
  return bounds;
}

int LineFiller::ClearedY(int y, bool left, bool right) const {
  for (const FloatBox& box : layout_.floats)
    if ((box.left && left) || (!box.left && right)) y = std::max(y, box.rect.bottom());
  return y;
}

void LineFiller::PlaceFloat(Piece& piece, int lineY) {
  const Box size = PictureBox(doc_.item(piece.item), options_, measurer_);
  // No indents are passed, so a float goes against the page edge or an earlier float at the same
  // height, not against the paragraph's text.
  const Bounds free = BoundsAt(lineY, {}, false);
  FloatBox box;
  box.item = piece.item;
  box.left = piece.floatSide == 1;
  box.rect = {box.left ? free.left : std::max(0, free.right - size.w), lineY, size.w, size.h};
  right_ = std::max(right_, box.rect.right());
  layout_.floats.push_back(box);
}

void LineFiller::LayoutParagraph(int first, int last) {
  // FinishLine reads this style for alignment and spacing, so it must be set before any line is
  // finished.
  style_ = &doc_.styles()->Para(doc_.item(first).paraStyle);
  const ParaIndents indents = ParagraphIndents(doc_, first);
  y_ += PageBreakRoom(doc_.item(first), options_) + std::max(0, style_->spaceBefore);
  ParaBox para;
  para.firstItem = first;
  para.lastItem = last;
  para.paraStyle = doc_.item(first).paraStyle;
  // Taken after the space above, and the rectangle is closed before the space below is added, so
  // the background covers neither.
  const int top = y_;
  const int avail = std::max(1, layout_.width - std::max(0, indents.left) - std::max(0, indents.right));
  std::vector<Piece> pieces = ParagraphPieces(para, avail, indents);

  std::vector<Piece> line;
  bool firstLine = true;
  double used = 0;
  Bounds bounds = BoundsAt(y_, indents, firstLine);
  const bool justified = style_->alignment == richdoc::ParaAlignment::Justify;
  auto finish = [&](bool justify) {
    FinishLine(para, line, bounds, justify);
    line.clear();
    used = 0;
    firstLine = false;
    // The finished line moved y, so floats may have ended and the first line indent no longer
    // applies.
    bounds = BoundsAt(y_, indents, firstLine);
  };
  for (size_t i = 0; i < pieces.size();) {
    Piece& piece = pieces[i];
    const bool clears = piece.clearLeft || piece.clearRight;
    // Spaces at the end may hang over the edge: a piece 50 wide with 4 trailing still fits in 46.
    if (!line.empty() &&
        (piece.breakBefore || clears || used + piece.width - piece.trailing > bounds.right - bounds.left)) {
      // The piece is not consumed here; it is tried again on the new, empty line. A line ended by
      // a forced break is not stretched.
      finish(justified && !piece.breakBefore);
      continue;
    }
    if (line.empty() && clears) {
      y_ = ClearedY(y_, piece.clearLeft, piece.clearRight);
      bounds = BoundsAt(y_, indents, firstLine);
    }
    if (piece.floatSide != 0) {
      PlaceFloat(piece, y_);
      // The float takes no width in the line itself but narrows the room beside it.
      bounds = BoundsAt(y_, indents, firstLine);
      ++i;
      continue;
    }
    if (line.empty() && piece.text && piece.width - piece.trailing > bounds.right - bounds.left) {
      // A word wider than the line breaks between characters.
      line.push_back(CutPiece(doc_, piece, bounds.right - bounds.left, measurer_));
      used += line.back().width;
      // The rest of a cut word stays at the same index for the next round, and the index moves on
      // once nothing is left.
      if (piece.from >= piece.to) ++i;
      continue;
    }
    used += piece.width;
    line.push_back(std::move(piece));
    ++i;
    if (line.back().breakAfter) finish(false);
  }
  // A paragraph that yields no line, such as one with only floats, still gets an empty one, so it
  // keeps a height.
  if (!line.empty() || para.lines.empty()) FinishLine(para, line, bounds, false);
  para.rect = {std::max(0, style_->leftIndent), top,
               std::max(0, layout_.width - std::max(0, style_->leftIndent) - std::max(0, style_->rightIndent)),
               y_ - top};
  layout_.paras.push_back(std::move(para));
  y_ += std::max(0, style_->spaceAfter);
}

void LineFiller::FinishLine(ParaBox& para, std::vector<Piece>& line, const Bounds& bounds, bool justify) {
  int ascent = 0, descent = 0;
  double content = 0;
  int gaps = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // Pieces tied to the line's edge wait until the others have set the ascent and descent they
    // are placed against.
    if (line[i].edge == LineEdge::None) {
      ascent = std::max(ascent, line[i].ascent);
      descent = std::max(descent, line[i].descent);
    }
    content += line[i].width;
    if (i + 1 < line.size() && line[i].trailing > 0) ++gaps;
  }
  // Pictures set at the line's top or bottom make it tall enough below or above.
  for (const Piece& piece : line) {
    // With ascent 12 and descent 4, a 40 pixel picture at the top raises the descent to 28, so the
    // line is 40 high.
    if (piece.edge == LineEdge::Top) descent = std::max(descent, piece.ascent - ascent);
    if (piece.edge == LineEdge::Bottom) ascent = std::max(ascent, piece.ascent - descent);
  }
  if (line.empty()) {
    const richdoc::TextStyle& style = ItemTextStyle(doc_, doc_.item(para.firstItem));
    ascent = Round(measurer_.Ascent(style));
    descent = Round(measurer_.Descent(style));
  } else {
    // Spaces at the line's end do not count when it is centred, set right or stretched.
    content -= line.back().trailing;
  }
  const double room = bounds.right - bounds.left - content;
  double x = bounds.left, gap = 0;
  if (room > 0) {
    if (style_->alignment == richdoc::ParaAlignment::Center) x += room / 2;
    if (style_->alignment == richdoc::ParaAlignment::Right) x += room;
    if (justify && gaps > 0) gap = room / gaps;
  }
  LineBox box;
  box.y = y_;
  box.baseline = ascent;
  box.height = SpacedHeight(ascent + descent, *style_);
  for (Piece& piece : line) {
    const int top = piece.edge == LineEdge::Top      ? y_
                    : piece.edge == LineEdge::Bottom ? y_ + ascent + descent - piece.ascent
                                                     : y_ + ascent - piece.ascent;
    // Both edges are rounded instead of the width, so neighbours meet without a gap: 10.4 plus 5.3
    // covers 10 to 16, and the next piece starts at 16.
    const Box rect{Round(x), top, Round(x + piece.width) - Round(x), piece.ascent + piece.descent};
    ItemBox* last = box.items.empty() ? nullptr : &box.items.back();
    // Adjoining pieces of one text item become a single box. Stretched lines keep them apart,
    // since CaretBox measures plain text from the box's start and would miss the added gaps.
    if (last && gap == 0 && piece.text && last->item == piece.item && last->to == piece.from) {
      last->to = piece.to;
      last->rect.w = rect.right() - last->rect.x;
    } else {
      box.items.push_back({piece.item, piece.from, piece.to, rect, piece.ascent, std::move(piece.label)});
    }
    if (piece.table) {
      // The table gets its place only now; its cells are relative to it and need no change.
      piece.table->rect.x = rect.x;
      piece.table->rect.y = rect.y;
      layout_.tables.push_back(std::move(*piece.table));
    }
    right_ = std::max(right_, rect.right());
    x += piece.width + (piece.trailing > 0 ? gap : 0);
  }
  const int height = box.height;
  para.lines.push_back(std::move(box));
  y_ += height;
}

}  // namespace vlm::editor
