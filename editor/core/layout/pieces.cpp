/*
 * Turns the items of a paragraph into pieces that can be set on lines, each with a width, a height
 * around the baseline and its break rules. MakePieces splits text at the measurer's line breaks,
 * sizes pictures, markers and rules, and lays out tables, or only asks for their widths when
 * measuring. PiecesWidths reduces the pieces to a narrowest and a widest width, and CutPiece
 * divides a text piece too wide for its line. The list counter passed in advances with each
 * marker, so paragraphs must be taken in reading order.
 */
#include "editor/core/layout/pieces.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "editor/core/layout/table_layout.h"

namespace vlm::editor {
namespace {

constexpr int kRuleRoom = 8;  // space above and below a horizontal rule

int RoundPixels(double v) { return static_cast<int>(std::lround(v)); }

void SetTextHeight(Piece& piece, const richdoc::TextStyle& style, const TextMeasurer& measurer) {
  piece.ascent = RoundPixels(measurer.Ascent(style));
  piece.descent = RoundPixels(measurer.Descent(style));
}

void MeasureText(Piece& piece, std::string_view text, const richdoc::TextStyle& style, const TextMeasurer& measurer) {
  const std::string_view part = text.substr(piece.from, piece.to - piece.from);
  // Width covers the whole part and trailing only the plain spaces at its end, so a line can let
  // those hang over. For a three letter word and one space, solid stops at 3 and trailing is the
  // width of that space.
  size_t solid = part.size();
  while (solid > 0 && part[solid - 1] == ' ') --solid;
  piece.width = measurer.Advance(part, style);
  piece.trailing = solid == part.size() ? 0 : measurer.Advance(part.substr(solid), style);
}

// A picture on its line as the page's vertical-align places it (codes as the
// page writer maps them), against the text metrics of the item's style.
void AlignPicture(Piece& piece, int height, int code, const richdoc::TextStyle& style, const TextMeasurer& measurer) {
  const int ascent = RoundPixels(measurer.Ascent(style)), descent = RoundPixels(measurer.Descent(style));
  int below = 0;  // how far the picture reaches below the baseline
  switch (code) {
    // Edge pictures keep their full height as ascent for now; their final place depends on the
    // other pieces and is set when the line is finished.
    case 3: piece.edge = LineEdge::Top; break;
    case 7: piece.edge = LineEdge::Bottom; break;
    case 4: below = height - ascent; break;             // text-top
    // A 40 pixel picture beside text of ascent 12 reaches 20 - 3 = 17 below the baseline and 23
    // above it.
    case 5: below = height / 2 - ascent / 4; break;     // middle: half an x-height above the baseline
    case 6: below = descent; break;                     // text-bottom
    case 9: below = (ascent + descent) / 5; break;      // sub
    case 10: below = -((ascent + descent) / 3); break;  // super
    default: break;                                     // baseline
  }
  // Ascent and descent add up to the picture's height, and a negative descent means it stands
  // wholly above the baseline.
  piece.ascent = height - below;
  piece.descent = below;
}

void AddTextPieces(std::vector<Piece>& pieces, const Piece& base, const richdoc::Document& doc,
                   const TextMeasurer& measurer) {
  const richdoc::Item& item = doc.item(base.item);
  const richdoc::TextStyle& style = ItemTextStyle(doc, item);
  std::vector<size_t> ends;
  if (item.kind == richdoc::ItemKind::Text) ends = measurer.LineBreaks(item.text);
  // The text's end is added when it is missing, so no tail is lost. A label has no breaks and
  // becomes one piece.
  if (ends.empty() || ends.back() != item.text.size()) ends.push_back(item.text.size());
  size_t from = 0;
  for (size_t end : ends) {
    // Skips ends that would give an empty piece, except for an empty text, which keeps one so that
    // it still has a height and a box.
    if (end <= from && !(end == 0 && item.text.empty())) continue;
    Piece piece = base;
    piece.from = static_cast<int>(from);
    piece.to = static_cast<int>(end);
    // False for labels, which keeps the line filler from cutting them between characters.
    piece.text = item.kind == richdoc::ItemKind::Text;
    SetTextHeight(piece, style, measurer);
    MeasureText(piece, item.text, style, measurer);
    // Only the first piece of an item keeps the item's own break and clear.
    if (from > 0) piece.breakBefore = piece.clearLeft = piece.clearRight = false;
    pieces.push_back(std::move(piece));
    from = end;
  }
}

void MakeMarker(Piece& piece, const richdoc::Document& doc, const richdoc::Item& item, const TextMeasurer& measurer,
                const LayoutOptions& options, ListCounter& counter) {
  const richdoc::ListLevel& shown = MarkerLevel(doc, item);
  // The count moves on before the kind of marker is checked, so picture markers use up numbers
  // too.
  const int number = counter.Next(item, shown, doc.styles()->List(item.listNo));
  const richdoc::TextStyle style = MarkerTextStyle(shown);
  SetTextHeight(piece, style, measurer);
  if (IsPictureMarker(shown)) {
    const auto [width, height] = BulletSize(shown.imageIndex, options);
    piece.width = width;
    piece.ascent = std::max(piece.ascent, height);
  } else {
    piece.label = MarkerText(shown, number);
    // The space after the marker is part of its width but not of its label.
    piece.width = measurer.Advance(piece.label + " ", style);
  }
  // A hanging marker takes the room its indent leaves it.
  piece.width = std::max(piece.width, static_cast<double>(-shown.firstIndent));
}

}  // namespace

ParaIndents ParagraphIndents(const richdoc::Document& doc, int firstItem) {
  const richdoc::Item& item = doc.item(firstItem);
  const richdoc::ParaStyle& style = doc.styles()->Para(item.paraStyle);
  ParaIndents indents{style.leftIndent, style.rightIndent, style.firstIndent};
  if (item.kind == richdoc::ItemKind::ListMarker) {
    const richdoc::ListLevel& level = MarkerLevel(doc, item);
    // The level's left indent adds to the paragraph's, while its first indent replaces it. With 10
    // from the paragraph and 48 and -24 from the level, the marker starts at 34, and its least
    // width of 24 brings the text to 58.
    indents.left += level.leftIndent;
    indents.first = level.firstIndent;
  }
  return indents;
}

std::vector<Piece> MakePieces(const richdoc::Document& doc, int first, int last, int availWidth,
                              const TextMeasurer& measurer, const LayoutOptions& options, ListCounter& counter,
                              const PriorTables* priors) {
  std::vector<Piece> pieces;
  for (int index = first; index <= last; ++index) {
    const richdoc::Item& item = doc.item(index);
    Piece piece;
    piece.item = index;
    // The first item already begins a line, so its own break would have no effect and is dropped.
    piece.breakBefore = index != first && item.lineBreak;
    piece.clearLeft = item.clearLeft;
    piece.clearRight = item.clearRight;
    switch (item.kind) {
      case richdoc::ItemKind::Text:
      // AddTextPieces appends the pieces itself, so the shared append below is skipped.
      case richdoc::ItemKind::Label: AddTextPieces(pieces, piece, doc, measurer); continue;
      case richdoc::ItemKind::Picture: {
        const Box box = PictureBox(item, options, measurer);
        piece.width = box.w;
        piece.ascent = box.h;
        if (item.align == 1 || item.align == 2)
          piece.floatSide = item.align;
        else
          AlignPicture(piece, box.h, item.align, ItemTextStyle(doc, item), measurer);
        break;
      }
      case richdoc::ItemKind::Bullet: std::tie(piece.width, piece.ascent) = BulletSize(item.imageIndex, options); break;
      case richdoc::ItemKind::Break:
        piece.breakBefore = piece.breakAfter = true;
        piece.width = std::max(0, availWidth);
        piece.minWidth = piece.maxWidth = 0;  // a rule takes whatever width it is given
        // A rule 2 pixels thick gets an ascent of 10 and a descent of 4.
        piece.ascent = std::max(1, item.lineWidth) + kRuleRoom;
        piece.descent = kRuleRoom / 2;
        break;
      case richdoc::ItemKind::Tab: {
        const richdoc::TextStyle& style = ItemTextStyle(doc, item);
        SetTextHeight(piece, style, measurer);
        // A tab is a fixed run of at least one space, whatever its place on the line.
        piece.width = measurer.Advance(std::string(static_cast<size_t>(std::max(1, options.spacesPerTab)), ' '), style);
        break;
      }
      case richdoc::ItemKind::ListMarker: MakeMarker(piece, doc, item, measurer, options, counter); break;
      case richdoc::ItemKind::Table: {
        if (!item.table) continue;
        piece.breakBefore = piece.breakAfter = true;
        // When measuring, no table layout is made and the height is left unset; only the widths
        // matter.
        if (availWidth == kMeasureOnly) {
          const WidthRange range = TableWidths(*item.table, measurer, options);
          piece.width = range.max;
          piece.minWidth = range.min;
        } else {
          // Priors may be missing or empty, or have nothing for this item; the table is then laid
          // out with a null prior.
          std::optional<PriorTable> prior = priors && *priors ? (*priors)(index) : std::nullopt;
          piece.table = std::make_shared<TableLayout>(
              LayoutTable(*item.table, index, availWidth, measurer, options, prior ? &*prior : nullptr));
          piece.width = piece.table->rect.w;
          piece.minWidth = piece.table->widths.min;
          piece.maxWidth = piece.table->widths.max;
          piece.ascent = piece.table->rect.h;
        }
        break;
      }
    }
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

WidthRange PiecesWidths(const std::vector<Piece>& pieces, const ParaIndents& indents) {
  // Negative indents count as zero here. A positive first indent is added to both results,
  // whichever line turns out widest.
  const int around = std::max(0, indents.left) + std::max(0, indents.right) + std::max(0, indents.first);
  WidthRange range;
  double line = 0;
  for (const Piece& piece : pieces) {
    if (piece.breakBefore) line = 0;
    const double wide = piece.maxWidth >= 0 ? piece.maxWidth : piece.width;
    // A negative minimum or maximum means the piece has none of its own, so its width without
    // trailing spaces is the narrowest it can be.
    const int pieceMin = piece.minWidth >= 0 ? piece.minWidth : static_cast<int>(std::ceil(wide - piece.trailing));
    range.min = std::max(range.min, pieceMin + around);
    line += wide;
    // The sum runs on until a forced break. Pieces of 30 with 4 trailing, then 20, give a minimum
    // of 26 and a maximum of 50 before indents.
    range.max = std::max(range.max, static_cast<int>(std::ceil(line - piece.trailing)) + around);
  }
  return range;
}

Piece CutPiece(const richdoc::Document& doc, Piece& piece, double width, const TextMeasurer& measurer) {
  const richdoc::Item& item = doc.item(piece.item);
  const richdoc::TextStyle& style = ItemTextStyle(doc, item);
  const std::string_view text(item.text);
  const std::string_view part = text.substr(piece.from, piece.to - piece.from);
  size_t cut = 0;
  for (size_t end : measurer.Graphemes(part)) {
    // The first grapheme is taken even when it is too wide, so every cut makes progress and the
    // filler's loop ends. With 10 pixel characters and a room of 25, the cut falls after the
    // second.
    if (cut > 0 && measurer.Advance(part.substr(0, end), style) > width) break;
    cut = end;
  }
  // Taking everything leaves the caller's piece empty, with from equal to to, which is how the
  // filler knows to go on.
  if (cut == 0 || cut >= part.size()) cut = part.size();
  Piece front = piece;
  front.to = piece.from + static_cast<int>(cut);
  MeasureText(front, text, style, measurer);
  piece.from = front.to;
  // The front part has already carried out the break or clear, so the rest must not repeat it.
  piece.breakBefore = piece.clearLeft = piece.clearRight = false;
  MeasureText(piece, text, style, measurer);
  return front;
}

}  // namespace vlm::editor
