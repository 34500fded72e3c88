// Splitting and joining text runs of a stretch of items while following the
// places that point into them (the selection's ends). Places are item index
// and offset within the stretch.
#pragma once
#include <vector>

#include "document/core/document.h"

namespace vlm::editor {

struct Place {
  int item = 0;
  int offset = 0;
};
using Tracked = std::vector<Place*>;

// Tables and horizontal lines stand in a paragraph of their own.
bool OwnParagraph(const richdoc::Item& item);
// The paragraph-start flags of `from` given to `to`.
void TakeParagraphStart(richdoc::Item& to, const richdoc::Item& from);
void MakeContinuation(richdoc::Item& item, int paraStyle);

// Splits the text run at code point `offset` when it lies inside; places at
// or before the offset stay in the left part. True when split.
bool SplitRun(std::vector<richdoc::Item>& items, int index, int offset, const Tracked& tracked);

// Cuts [from, to) out of a text run's text.
void EraseText(richdoc::Item& item, int from, int to);
// Inserts text at a code point offset.
void InsertText(richdoc::Item& item, int offset, const std::string& text);

// Joins neighbouring runs that differ in nothing but their text, drops empty
// runs that share a paragraph with other items, and puts tables and lines
// into paragraphs of their own. `pageStart`: the stretch begins the document.
void Tidy(std::vector<richdoc::Item>& items, bool pageStart, const Tracked& tracked);

}  // namespace vlm::editor
