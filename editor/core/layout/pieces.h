// A paragraph cut into the pieces lines are filled with: words of text runs
// (with their trailing blanks), pictures, markers, tabs, rules and tables.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "document/core/document.h"
#include "editor/core/layout/doc_layout.h"
#include "editor/core/layout/list_markers.h"
#include "editor/core/layout/table_layout.h"

namespace vlm::editor {

struct ParaIndents {
  int left = 0, right = 0, first = 0;
};
// The paragraph's indents; a list paragraph takes its level's.
ParaIndents ParagraphIndents(const richdoc::Document& doc, int firstItem);

enum class LineEdge { None, Top, Bottom };

struct Piece {
  int item = 0;
  int from = 0, to = 0;            // bytes of a text run
  double width = 0, trailing = 0;  // trailing: the blanks at its end
  int ascent = 0, descent = 0;
  std::string label;
  bool text = false;  // may be cut between characters when no line holds it
  bool breakBefore = false, breakAfter = false;
  bool clearLeft = false, clearRight = false;
  int floatSide = 0;                   // 1 left, 2 right
  LineEdge edge = LineEdge::None;      // pictures set at the line's top or bottom
  int minWidth = -1;                   // tables and rules: the narrowest they become
  int maxWidth = -1;                   // tables and rules: their widest, when it is not their width here
  std::shared_ptr<TableLayout> table;  // shared: pieces are copied when a word is cut
};

// Tables are measured, not laid out, for this width.
inline constexpr int kMeasureOnly = -1;

// Tables laid out again may take over parts of their earlier layout (none by default).
std::vector<Piece> MakePieces(const richdoc::Document& doc, int first, int last, int availWidth,
                              const TextMeasurer& measurer, const LayoutOptions& options, ListCounter& counter,
                              const PriorTables* priors = nullptr);

// The narrowest and widest a paragraph of these pieces becomes.
WidthRange PiecesWidths(const std::vector<Piece>& pieces, const ParaIndents& indents);

// Cuts the front off a text piece that fits Width (one character at least)
// and leaves the rest in Piece.
Piece CutPiece(const richdoc::Document& doc, Piece& piece, double width, const TextMeasurer& measurer);

}  // namespace vlm::editor
