/*
 * Lays out a document by cutting its items into paragraphs and passing each to one LineFiller,
 * which fills the layout from top to bottom. ContentWidths walks the same paragraphs but only
 * measures their pieces, which gives a table the widths of its cells without a layout. The small
 * functions above supply sizes of bullets, page breaks and pictures.
 */
#include "editor/core/layout/doc_layout.h"

#include <algorithm>
#include <cmath>

#include "content/core/editor_display/item_display.h"
#include "editor/core/layout/line_filler.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/webtext_url.h"
#include "editor/core/layout/pieces.h"

namespace vlm::editor {

std::pair<int, int> BulletSize(int index, const LayoutOptions& options) {
  constexpr int kSquare = 13;
  if (index < 0 || index >= static_cast<int>(options.bullets.size())) return {kSquare, kSquare};
  return options.bullets[static_cast<size_t>(index)];
}

int PageBreakRoom(const richdoc::Item& first, const LayoutOptions& options) {
  constexpr int kRoom = 8;
  return options.systemCharacters && first.pageBreakBefore ? kRoom : 0;
}

const richdoc::TextStyle& ItemTextStyle(const richdoc::Document& doc, const richdoc::Item& item) {
  return doc.styles()->Text(item.textStyle);
}

Box PictureBox(const richdoc::Item& item, const LayoutOptions& options, const TextMeasurer& measurer) {
  // A set size wins over the graphic's, each direction on its own; without either it is 0.
  int w = item.width > 0 ? item.width : item.graphic ? item.graphic->width : 0;
  int h = item.height > 0 ? item.height : item.graphic ? item.graphic->height : 0;
  const std::string kind = GetFieldBy(item.text, 3, '|');
  const TemplateButtonLook& buttons = options.templateButtons;
  // The cases go in order: a placeholder's drawn size, then the template button, then the plain
  // button picture, which ignores any size set on the item.
  if (const auto placeholder = PlaceholderSize(LookOfItem(item.tag, kind), item.tag, kind, h)) {
    w = placeholder->width;
    h = placeholder->height;
  } else if (ShowsTemplateButton(buttons, kind)) {
    // The caption is the second field of the item's text, URL-encoded there; its width is rounded
    // up so that a fraction of a pixel is not lost.
    const double caption = measurer.Advance(UrlDecode(GetFieldBy(item.text, 2, '|')), buttons.font);
    const ItemSize size = TemplateButtonSize(buttons, std::max(0, item.width), static_cast<int>(std::ceil(caption)));
    w = size.width;
    h = size.height;
  } else if (kind == kButtonImageKind) {
    // Without the template the button is its picture at the picture's size.
    w = item.graphic ? item.graphic->width : 0;
    h = item.graphic ? item.graphic->height : 0;
  }
  if (w <= 0 || h <= 0) w = h = 20;  // an unreadable picture still shows where it is
  const int border = std::max(0, item.borderWidth);
  // Border and margins are added outside the size: a 100 wide picture with border 2 and margins of
  // 5 left and right takes 114.
  return {0, 0, w + 2 * border + item.marginLeft + item.marginRight,
          h + 2 * border + item.marginTop + item.marginBottom};
}

DocLayout LayoutDocument(const richdoc::Document& doc, int width, const TextMeasurer& measurer,
                         const LayoutOptions& options) {
  DocLayout layout;
  layout.width = std::max(1, width);
  LineFiller filler(doc, layout, measurer, options);
  const int count = doc.count();
  for (int first = 0; first < count;) {
    // A paragraph runs on while the following items have continuesPara set. The flag of its first
    // item is not looked at, so a document starting with such an item still lays out.
    int last = first;
    while (last + 1 < count && doc.item(last + 1).continuesPara) ++last;
    filler.LayoutParagraph(first, last);
    first = last + 1;
  }
  layout.height = filler.bottom();
  // An empty document (a new table's cell) is one line of its normal text
  // high, where a click or an arrow key puts the caret.
  if (count == 0) layout.height = EmptyLineHeight(doc, measurer);
  // Content that cannot be narrowed widens the layout: if it reaches to 420 in a width of 300, the
  // width becomes 420.
  layout.width = std::max(layout.width, filler.right());
  return layout;
}

int EmptyLineHeight(const richdoc::Document& doc, const TextMeasurer& measurer) {
  const richdoc::TextStyle& normal = doc.styles()->Text(0);
  // The sum is rounded up, not its parts: 12.3 and 3.4 give 16, not 17. At least 1, so an empty
  // cell keeps some height.
  return std::max(1, static_cast<int>(std::ceil(measurer.Ascent(normal) + measurer.Descent(normal))));
}

WidthRange ContentWidths(const richdoc::Document& doc, const TextMeasurer& measurer, const LayoutOptions& options) {
  WidthRange range;
  const int count = doc.count();
  // Declared outside the loop so that one counter serves all paragraphs in their order.
  ListCounter counter;
  for (int first = 0; first < count;) {
    int last = first;
    while (last + 1 < count && doc.item(last + 1).continuesPara) ++last;
    const WidthRange para = PiecesWidths(MakePieces(doc, first, last, kMeasureOnly, measurer, options, counter),
                                         ParagraphIndents(doc, first));
    // Paragraphs stand below one another, so the widest one decides and nothing is added up. An
    // empty document keeps the default range.
    range = {std::max(range.min, para.min), std::max(range.max, para.max)};
    first = last + 1;
  }
  return range;
}

WidthRange DocWidths(const DocLayout& layout) {
  WidthRange range;
  for (const ParaBox& para : layout.paras)
    range = {std::max(range.min, para.widths.min), std::max(range.max, para.widths.max)};
  return range;
}

}  // namespace vlm::editor
