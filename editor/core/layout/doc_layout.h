// Lays out a page document, or a cell's, in a given width: paragraphs broken
// into lines, floating pictures, tables and the cells below them.
#pragma once
#include <utility>
#include <vector>

#include "content/core/editor_display/item_display.h"
#include "document/core/document.h"
#include "editor/core/layout/layout_model.h"
#include "editor/core/layout/text_measurer.h"

namespace vlm::editor {

struct LayoutOptions {
  bool systemCharacters = false;  // page breaks take room above their paragraph and show
  int spacesPerTab = 4;
  // Width and height of the view's bullet pictures, by index; a bullet
  // without one is a 13-pixel square.
  std::vector<std::pair<int, int>> bullets;
  TemplateButtonLook templateButtons;
};

// The size a bullet picture (or a picture list marker) of that index takes.
std::pair<int, int> BulletSize(int index, const LayoutOptions& options);

// Room a paragraph's page break takes above it (none unless system characters show).
int PageBreakRoom(const richdoc::Item& first, const LayoutOptions& options);

// A width of 0 or less lays out at 1 pixel.
DocLayout LayoutDocument(const richdoc::Document& doc, int width, const TextMeasurer& measurer,
                         const LayoutOptions& options = {});
// The height of a line of the document's normal text, which an empty document takes.
int EmptyLineHeight(const richdoc::Document& doc, const TextMeasurer& measurer);

// Measured without laying out; equal to DocWidths of the document's layout.
WidthRange ContentWidths(const richdoc::Document& doc, const TextMeasurer& measurer, const LayoutOptions& options);
WidthRange DocWidths(const DocLayout& layout);

// Size of a picture item on the page: its own size unless set (placeholders
// and template buttons as they are drawn), its border and margins around it.
Box PictureBox(const richdoc::Item& item, const LayoutOptions& options, const TextMeasurer& measurer);

// The text style a layout measures a text item with.
const richdoc::TextStyle& ItemTextStyle(const richdoc::Document& doc, const richdoc::Item& item);

}  // namespace vlm::editor
