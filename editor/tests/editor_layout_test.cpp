// Layout over the fixed-pitch measurer: 10 pixels a character, 20-pixel lines.
#include <gtest/gtest.h>

#include "content/core/editor_display/tab_pages.h"
#include "editor/core/layout/doc_layout.h"
#include "editor/core/layout/hit_test.h"
#include "editor/tests/fixed_pitch_measurer.h"

namespace vlm::editor {
namespace {

using richdoc::Document;
using richdoc::ParaAlignment;
using testing::FixedPitchMeasurer;

const FixedPitchMeasurer kMeasurer;

// One text style and one paragraph style are enough, since the items in these tests use style 0 or
// name none.
richdoc::SharedStyleSheet SheetWith(ParaAlignment alignment) {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(1);
  sheet->paraStyles.resize(1);
  sheet->paraStyles[0].alignment = alignment;
  return sheet;
}

// Padding, spacing and borders are zeroed so that expected coordinates follow from the content
// alone; a test sets again those it is about. The returned reference points into doc, so doc must
// outlive it.
richdoc::Table& AddTable(Document& doc, int rows, int cols) {
  richdoc::Item& item = doc.Append(richdoc::TableItem(rows, cols, doc.styles()));
  richdoc::Table& table = *item.table;
  table.cellPadding = table.cellHSpacing = table.cellVSpacing = 0;
  table.borderHSpacing = table.borderVSpacing = table.borderWidth = 0;
  return table;
}

struct AlignCase {
  ParaAlignment alignment;
  int firstLineX, secondLineX;
  std::vector<int> firstLineWords;  // x of each word when justified
};

// Three nine-letter words with two spaces take 290 pixels, and the trailing space, up to offset
// 30, doesn't count for alignment. Centering therefore starts at (300 - 290) / 2 = 5 and right
// alignment at 10. The last word is 90 wide, which gives 105 and 210. Justifying shares the 10
// spare pixels between two gaps, moving the words from 100 and 200 to 105 and 210.
TEST(EditorLayout, AlignsAndBreaksLinesIn300Pixels) {
  const AlignCase cases[] = {{ParaAlignment::Left, 0, 0, {}},
                             {ParaAlignment::Center, 5, 105, {}},
                             {ParaAlignment::Right, 10, 210, {}},
                             {ParaAlignment::Justify, 0, 0, {0, 105, 210}}};
  for (const AlignCase& c : cases) {
    Document doc(SheetWith(c.alignment));
    doc.Append(richdoc::TextItem("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd"));
    const DocLayout layout = LayoutDocument(doc, 300, kMeasurer);
    ASSERT_EQ(layout.paras.size(), 1u);
    const auto& lines = layout.paras[0].lines;
    ASSERT_EQ(lines.size(), 2u) << static_cast<int>(c.alignment);
    EXPECT_EQ(lines[0].items.front().rect.x, c.firstLineX);
    EXPECT_EQ(lines[0].items.back().to, 30);
    EXPECT_EQ(lines[1].y, 20);
    EXPECT_EQ(lines[1].items.front().rect.x, c.secondLineX);
    EXPECT_EQ(lines[1].items.front().from, 30);
    // Only the justified case lists word positions; there each word is an item of its own.
    if (!c.firstLineWords.empty()) {
      ASSERT_EQ(lines[0].items.size(), c.firstLineWords.size());
      for (size_t i = 0; i < c.firstLineWords.size(); ++i)
        EXPECT_EQ(lines[0].items[i].rect.x, c.firstLineWords[i]) << i;
    }
    EXPECT_EQ(layout.height, 40);
  }
}

// Beside the 100-pixel picture 200 pixels remain, enough for two words of 19 characters with their
// space. Lines at y 0, 20 and 40 start above the picture's bottom at 50 and are pushed right. The
// line at 60 is clear of it and holds the seventh word.
TEST(EditorLayout, FloatNarrowsLinesUntilClearedBelowIt) {
  Document doc(SheetWith(ParaAlignment::Left));
  richdoc::Item picture = richdoc::PictureItem("red.png");
  picture.width = 100;
  picture.height = 50;
  picture.align = 1;
  doc.Append(picture);
  doc.Append(richdoc::TextItem("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg", 0, 0, true));
  richdoc::Item cleared = richdoc::TextItem("below");
  // Here the text already ends at 80, below the picture, so clearing adds no extra room. The
  // second document below tests the case where it does.
  cleared.clearLeft = true;
  doc.Append(cleared);
  const DocLayout layout = LayoutDocument(doc, 300, kMeasurer);
  ASSERT_EQ(layout.floats.size(), 1u);
  EXPECT_EQ(layout.floats[0].rect, (Box{0, 0, 100, 50}));
  const auto& lines = layout.paras[0].lines;
  ASSERT_EQ(lines.size(), 4u);  // two words a line beside the picture
  EXPECT_EQ(lines[0].items.front().rect.x, 100);
  EXPECT_EQ(lines[1].items.front().rect.x, 100);
  EXPECT_EQ(lines[2].items.front().rect.x, 100);  // y 40 still meets the picture
  EXPECT_EQ(lines[3].items.front().rect.x, 0);
  ASSERT_EQ(layout.paras.size(), 2u);
  EXPECT_EQ(layout.paras[1].lines[0].y, 80);
  EXPECT_EQ(layout.paras[1].lines[0].items[0].rect.x, 0);

  // One line of text ends at y 20 while the picture reaches 50, so the cleared paragraph has to
  // wait for the picture's bottom.
  Document nearer(SheetWith(ParaAlignment::Left));
  nearer.Append(picture);
  nearer.Append(richdoc::TextItem("abc", 0, 0, true));
  nearer.Append(cleared);
  const DocLayout short_ = LayoutDocument(nearer, 300, kMeasurer);
  EXPECT_EQ(short_.paras[1].lines[0].y, 50) << "a cleared item starts below the picture";
}

TEST(EditorLayout, ColumnWidthsSpansAndRows) {
  Document doc(SheetWith(ParaAlignment::Left));
  richdoc::Table& table = AddTable(doc, 2, 3);
  table.bestWidth = 600;
  // A positive width is in pixels and a negative one a percentage. Of the 600 pixels, column 0
  // takes 100, column 1 takes 50% or 300, and column 2 gets the remaining 200, hence edges at 0,
  // 100, 400 and 600.
  table.cell(1, 0).bestWidth = 100;
  table.cell(1, 1).bestWidth = -50;
  table.cell(0, 0).colSpan = 2;
  table.cell(0, 2).rowSpan = 2;
  table.cell(0, 2).document->Append(richdoc::TextItem("a b c d e"));
  // Called after the spans are set by hand and before layout reads them.
  table.NormalizeSpans();
  const DocLayout layout = LayoutDocument(doc, 800, kMeasurer);
  ASSERT_EQ(layout.tables.size(), 1u);
  const TableLayout& t = layout.tables[0];
  EXPECT_EQ(t.colX, (std::vector<int>{0, 100, 400, 600}));
  EXPECT_EQ(t.CellAt(0, 1)->rect.w, 400) << "the colspan covers both columns";
  // Asking for a covered cell gives the box of the cell that spans it.
  EXPECT_EQ(t.CellAt(1, 2), t.CellAt(0, 2));
  EXPECT_EQ(t.CellAt(0, 2)->rect.h, t.rowY[2] - t.rowY[0]) << "the rowspan covers both rows";

  Document narrow(SheetWith(ParaAlignment::Left));
  richdoc::Table& percent = AddTable(narrow, 1, 2);
  percent.bestWidth = -50;
  // A page of no width is still reported as 1 pixel wide, while the half-width table on it comes
  // to 0.
  const DocLayout none = LayoutDocument(narrow, 0, kMeasurer);
  EXPECT_EQ(none.width, 1);
  EXPECT_EQ(none.tables[0].rect.w, 0) << "percent of a width of nothing";
}

// Row 0 holds the tab headers and row 1 one page under each. Only the selected page is shown, and
// it is drawn from the first column's edge whichever column it belongs to.
TEST(EditorLayout, TabContainerShowsSelectedPageAtColumnZero) {
  Document doc(SheetWith(ParaAlignment::Left));
  richdoc::Table& tabs = AddTable(doc, 2, 3);
  tabs.containerType = kContainerTabs;
  tabs.bestWidth = 400;
  tabs.cellPadding = 5;
  tabs.borderWidth = 2;
  for (int c = 0; c < 3; ++c) tabs.cell(1, c).document->Append(richdoc::TextItem("page" + std::to_string(c)));
  DocLayout layout = LayoutDocument(doc, 800, kMeasurer);
  const TableLayout* t = &layout.tables[0];
  const CellBox* page = t->CellAt(1, 0);
  EXPECT_TRUE(page->shown);
  EXPECT_FALSE(t->CellAt(1, 1)->shown);
  // 400 less 10 for padding, 4 for borders and 4 more leaves 382, the width of the whole table and
  // not of one column.
  EXPECT_EQ(page->content.w, 400 - 2 * 5 - 2 * 2 - 4);

  FollowEnteredCell(tabs, 0, 1);  // the caret enters the second header
  EXPECT_EQ(tabs.selectedTab, 1);
  // The selection is stored in the table, so it shows only after another layout. Assigning the
  // layout also replaces the tables that t pointed into, which is why t is fetched again.
  layout = LayoutDocument(doc, 800, kMeasurer);
  t = &layout.tables[0];
  EXPECT_FALSE(t->CellAt(1, 0)->shown);
  EXPECT_TRUE(t->CellAt(1, 1)->shown);
  EXPECT_EQ(t->CellAt(1, 1)->rect.x, t->colX[0]);
  // Cell boxes are measured from the table's corner, so the table's own position is added. One
  // more pixel each way puts the point inside the content.
  const Hit hit = HitTest(doc, layout, kMeasurer, t->rect.x + t->CellAt(1, 1)->content.x + 1,
                          t->rect.y + t->CellAt(1, 1)->content.y + 1);
  // The step reads item 0 of the page, row 1, column 1: the hit lands in the second page's
  // document though it is drawn at column 0.
  EXPECT_EQ(hit.at.path, (DocPath{{0, 1, 1}}));

  tabs.containerType = kContainerSpecialPages;
  tabs.placeholder = true;
  layout = LayoutDocument(doc, 800, kMeasurer);
  EXPECT_EQ(HitTest(doc, layout, kMeasurer, 10, 10).zone, HitZone::CellGap) << "no cell is hittable";
}

TEST(EditorLayout, HitTestFindsCellDocumentItemAndOffset) {
  Document doc(SheetWith(ParaAlignment::Left));
  doc.Append(richdoc::TextItem("before"));
  richdoc::Table& table = AddTable(doc, 2, 2);
  table.cell(1, 1).document->Append(richdoc::TextItem("hello"));
  table.cell(1, 1).document->Append(richdoc::TextItem(" world", 0, 0, true));
  const DocLayout layout = LayoutDocument(doc, 400, kMeasurer);
  const TableLayout& t = layout.tables[0];
  const CellBox& cell = *t.CellAt(1, 1);
  const int x = t.rect.x + cell.content.x, y = t.rect.y + cell.content.y;

  // Offsets go to the nearest character edge. 24 pixels is 2.4 characters into "hello", giving 2.
  // 76 pixels is 26 past the 50 of "hello", or 2.6 characters into " world", giving 3 in the
  // second item.
  struct Case {
    int dx, dy;
    int item, offset;
    HitZone zone;
  } cases[] = {{24, 5, 0, 2, HitZone::Text}, {76, 5, 1, 3, HitZone::Text}};
  for (const Case& c : cases) {
    const Hit hit = HitTest(doc, layout, kMeasurer, x + c.dx, y + c.dy);
    EXPECT_EQ(hit.at.path, (DocPath{{1, 1, 1}})) << c.dx;
    EXPECT_EQ(hit.at.item, c.item) << c.dx;
    EXPECT_EQ(hit.at.offset, c.offset) << c.dx;
    EXPECT_EQ(hit.zone, c.zone) << c.dx;
  }
  // An empty path means the page itself; 31 pixels is 3.1 characters into "before".
  const Hit top = HitTest(doc, layout, kMeasurer, 31, 5);
  EXPECT_TRUE(top.at.path.empty());
  EXPECT_EQ(top.at.offset, 3);
  // A point right of the text still finds its line by y and gives the end of "before", offset 6.
  const Hit after = HitTest(doc, layout, kMeasurer, 500, 5);
  EXPECT_EQ(after.zone, HitZone::AfterEnd);
  EXPECT_EQ(after.at.offset, 6);
}

TEST(EditorLayout, PicturesSitOnTheirLineAsTheirAlignmentSays) {
  struct Case {
    int code;
    int lineHeight, textY;     // the 40-pixel picture's top is the line's top in each
  } cases[] = {{0, 44, 24},    // baseline: the text's descent below it
               {3, 40, 0},     // top
               {4, 40, 0},     // text-top
               {5, 40, 8},     // middle
               {6, 40, 20},    // text-bottom
               {7, 40, 20},    // bottom
               {10, 50, 30}};  // super
  // The line is as tall as its lowest item needs. On the baseline the 20-pixel text starts at 24,
  // so the line is 44 high; in the middle the text ends at 28, so the picture's 40 decides; for
  // super it ends at 50.
  for (const Case& c : cases) {
    Document doc(SheetWith(ParaAlignment::Left));
    doc.Append(richdoc::TextItem("ab "));
    richdoc::Item picture = richdoc::PictureItem("tall.png");
    picture.width = 20;
    picture.height = 40;
    picture.align = c.code;
    // Keeps the picture on the text's line; otherwise it would start a paragraph and the line
    // would have no second item.
    picture.continuesPara = true;
    doc.Append(picture);
    const DocLayout layout = LayoutDocument(doc, 300, kMeasurer);
    const LineBox& line = layout.paras[0].lines[0];
    EXPECT_EQ(line.height, c.lineHeight) << c.code;
    EXPECT_EQ(line.items[0].rect.y, c.textY) << c.code;
    EXPECT_EQ(line.items[1].rect.y, 0) << c.code;
  }
}

// Without template HTML the picture's 50 by 20 wins even over the item's width of 90. With a
// template, a height of 0 falls back to the middle picture's 24. A width of 0 is worked out from
// the caption: "Home" is 40 pixels, plus 20 of padding makes 60.
TEST(EditorLayout, ButtonPicturesTakeTheTemplateButtonsSize) {
  richdoc::Item button = richdoc::PictureItem("btn.png|Home|BUTTONIMAGE");
  button.graphic = richdoc::Graphic{"png", "", 50, 20};
  struct Case {
    std::string html;
    int height, itemWidth;
    Box expected;
  } cases[] = {{"", 0, 90, {0, 0, 50, 20}},                  // no template: the picture's own size
               {"<a>%BUTTON%</a>", 0, 90, {0, 0, 90, 24}},   // the middle picture's height
               {"<a>%BUTTON%</a>", 30, 0, {0, 0, 60, 30}}};  // padding and caption wide
  for (const Case& c : cases) {
    LayoutOptions options;
    options.templateButtons.html = c.html;
    options.templateButtons.height = c.height;
    options.templateButtons.middleHeight = 24;
    options.templateButtons.padding = 20;
    button.width = c.itemWidth;
    EXPECT_EQ(PictureBox(button, options, kMeasurer), c.expected) << c.html << c.height;
  }
}

TEST(EditorLayout, PageBreakTakesRoomOnlyWithSystemCharacters) {
  Document doc(SheetWith(ParaAlignment::Left));
  doc.Append(richdoc::TextItem("one"));
  richdoc::Item second = richdoc::TextItem("two");
  second.pageBreakBefore = true;
  doc.Append(second);
  for (const bool shown : {false, true}) {
    LayoutOptions options;
    options.systemCharacters = shown;
    const DocLayout layout = LayoutDocument(doc, 300, kMeasurer, options);
    // The first paragraph ends at 20. A visible break adds 8 pixels above the second, which then
    // starts at 28 and ends at 48.
    EXPECT_EQ(layout.paras[1].rect.y, shown ? 28 : 20) << shown;
    EXPECT_EQ(layout.height, shown ? 48 : 40) << shown;
  }
}

TEST(EditorLayout, BulletsTakeTheSizeOfTheirPicture) {
  Document doc(SheetWith(ParaAlignment::Left));
  for (const int index : {0, 5}) {
    richdoc::Item bullet(richdoc::ItemKind::Bullet);
    bullet.imageIndex = index;
    // The second bullet continues the first one's paragraph, so both are on one line and their x
    // positions can be compared.
    bullet.continuesPara = doc.count() > 0;
    doc.Append(bullet);
  }
  struct Case {
    std::vector<std::pair<int, int>> bullets;
    Box first, second;
  } cases[] = {{{}, {0, 0, 13, 13}, {13, 0, 13, 13}},           // no bullet list: squares
               {{{20, 10}}, {0, 3, 20, 10}, {20, 0, 13, 13}}};  // index 5 is not in the list
  // A bullet whose index has no entry is a 13-pixel square. The listed one is 10 high on a line of
  // 13, so it sits at y 3 with its bottom on the line's bottom.
  for (const Case& c : cases) {
    LayoutOptions options;
    options.bullets = c.bullets;
    const DocLayout layout = LayoutDocument(doc, 300, kMeasurer, options);
    ASSERT_EQ(layout.paras[0].lines[0].items.size(), 2u);
    EXPECT_EQ(layout.paras[0].lines[0].items[0].rect, c.first);
    EXPECT_EQ(layout.paras[0].lines[0].items[1].rect, c.second);
  }
}

TEST(EditorLayout, NarrowWidthsAndDeepNestingLayOut) {
  Document doc(SheetWith(ParaAlignment::Left));
  doc.Append(richdoc::TextItem("abc"));
  const DocLayout zero = LayoutDocument(doc, 0, kMeasurer);
  EXPECT_EQ(zero.width, 10) << "laid out at 1 pixel, one character a line";
  EXPECT_EQ(zero.paras[0].lines.size(), 3u) << "a word wider than the line breaks between characters";

  Document nested(SheetWith(ParaAlignment::Left));
  Document* inner = &nested;
  // Each pass puts a table in the cell made by the pass before. As AddTable leaves no padding or
  // borders, 64 levels add no height, and the point 2,2 falls inside the innermost text.
  for (int depth = 0; depth < 64; ++depth) inner = AddTable(*inner, 1, 1).cell(0, 0).document.get();
  inner->Append(richdoc::TextItem("deep"));
  const DocLayout deep = LayoutDocument(nested, 800, kMeasurer);
  const Hit hit = HitTest(nested, deep, kMeasurer, 2, 2);
  EXPECT_EQ(hit.at.path.size(), 64u);
  EXPECT_EQ(deep.height, 20);
}

}  // namespace
}  // namespace vlm::editor
