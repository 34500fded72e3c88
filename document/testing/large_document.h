// The large page document the benchmarks and the editor's replay test share:
// 2,000 items (about 1 MB stored) with tables nested three deep. Test
// support of the document layer, so any layer's tests may use it.
#pragma once
#include <memory>
#include <string>

#include "document/core/document.h"

namespace vlm::richdoc {

// A 2 x 2 table whose first cell holds the next, down to depth 3.
inline Item NestedTestTable(int depth, const SharedStyleSheet& styles) {
  Item item = TableItem(2, 2, styles);
  item.tag = "%type=div&id=block" + std::to_string(depth) + "&";
  Table& t = *item.table;
  t.cellPadding = 4;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      Document& cell = *t.cell(r, c).document;
      cell.Append(TextItem("Cell text at depth " + std::to_string(depth) + " with a little more to say.", 1));
      if (depth < 3 && r == 0 && c == 0) cell.Append(NestedTestTable(depth + 1, styles));
    }
  return item;
}

inline Document LargeDocument() {
  auto styles = std::make_shared<StyleSheet>();
  styles->textStyles.resize(48);
  styles->paraStyles.resize(30);
  Document doc(styles);
  const std::string words =
      "Grüße from the page generator: a paragraph of ordinary text & some <markup> characters that need escaping, "
      "long enough to look like real content on a real page of a real site. ";
  for (int i = 0; doc.count() < 2000; ++i) {
    if (i % 40 == 39) {
      doc.Append(NestedTestTable(1, styles));
    } else if (i % 10 == 5) {
      Item picture = PictureItem("photo" + std::to_string(i) + ".jpg|Caption " + std::to_string(i) + "|");
      picture.tag = "&id=p" + std::to_string(i) + "&";
      picture.width = 320;
      picture.height = 240;
      doc.Append(picture);
    } else {
      Item& text = doc.Append(TextItem(words + words + words, i % 48, i % 30, i % 3 != 0));
      if (i % 7 == 0) text.tag = "page" + std::to_string(i) + ".html";
    }
  }
  return doc;
}

}  // namespace vlm::richdoc
