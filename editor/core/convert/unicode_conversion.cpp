/*
 * Walks a list of items and, through table cells, the documents nested in them; the wide flag set
 * on each item makes a second run leave its text alone.
 */
#include "editor/core/convert/unicode_conversion.h"

#include "platform/codepage/codepage.h"

namespace vlm::editor {

using richdoc::Item;

bool ConvertItemsToUnicode(std::vector<Item>& items, int codePage) {
  bool changed = false;
  for (Item& item : items) {
    if (!item.wide) {
      // Text that is already valid UTF-8 keeps its bytes, since decoding it from the code page
      // would garble non-ASCII characters; the item still counts as changed.
      if (!codepage::IsValidUtf8(item.text)) item.text = codepage::ToUtf8(item.text, codePage);
      item.wide = true;
      changed = true;
    }
    if (!item.table) continue;
    for (auto& row : item.table->rows)
      for (auto& cell : row.cells)
        if (cell.document) changed |= ConvertItemsToUnicode(cell.document->items(), codePage);
  }
  return changed;
}

bool ConvertDocumentToUnicode(richdoc::Document& document, int codePage) {
  const bool changed = ConvertItemsToUnicode(document.items(), codePage);
  MarkStylesUnicode(document.styleSheet());
  return changed;
}

void MarkStylesUnicode(richdoc::StyleSheet& sheet) {
  for (auto& style : sheet.textStyles) style.unicode = true;
}

}  // namespace vlm::editor
