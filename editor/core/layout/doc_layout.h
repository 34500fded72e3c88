// Lays out a page document, or a cell's, in a given width: paragraphs broken
// into lines, floating pictures, tables and the cells below them.
#pragma once
#include "document/core/document.h"
#include "editor/core/layout/layout_model.h"
#include "editor/core/layout/text_measurer.h"

namespace vlm::editor {

struct LayoutOptions {
  bool systemCharacters = false;  // page breaks and checkpoints take room
  int spacesPerTab = 4;
};

// A width of 0 or less lays out at 1 pixel.
DocLayout LayoutDocument(const richdoc::Document& doc, int width, const TextMeasurer& measurer,
                         const LayoutOptions& options = {});

// Measured without laying out; equal to DocWidths of the document's layout.
WidthRange ContentWidths(const richdoc::Document& doc, const TextMeasurer& measurer, const LayoutOptions& options);
WidthRange DocWidths(const DocLayout& layout);

// Size of a picture item on the page: its own size unless set, its border
// and margins around it.
Box PictureBox(const richdoc::Item& item);

// The text style a layout measures a text item with.
const richdoc::TextStyle& ItemTextStyle(const richdoc::Document& doc, const richdoc::Item& item);

}  // namespace vlm::editor
