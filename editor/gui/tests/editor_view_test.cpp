// The page editor view painted offscreen and grabbed.
#include <gtest/gtest.h>

#include <QBuffer>
#include <fstream>
#include <iterator>
#include <string>
#include <QImage>
#include <QScrollBar>

#include "content/core/editor_display/tab_pages.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm::editor {
namespace {

using richdoc::Document;

// Text styles 0, 1 and 2 look different from each other, and the scrolling test cycles through
// them with i % 3, so the table must keep at least three entries. Paragraph style 0 exists because
// items refer to styles by index.
richdoc::SharedStyleSheet Sheet() {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(3);
  sheet->textStyles[1].bold = true;
  sheet->textStyles[1].size = 14;
  sheet->textStyles[2].italic = true;
  sheet->textStyles[2].color = RGBToColor(0, 0, 200);
  sheet->paraStyles.resize(1);
  richdoc::ListStyle list;
  richdoc::ListLevel level;
  level.listType = 3;
  level.leftIndent = 24;
  level.firstIndent = -16;
  list.levels.push_back(level);
  sheet->listStyles.push_back(list);
  return sheet;
}

// Encodes a one-colour picture in memory, so a test's graphic goes through real decoding. PNG is
// lossless, which lets the tests compare the painted pixels with the exact colour.
richdoc::Graphic Png(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {"png", bytes.toStdString(), width, height};
}

// Gives each cell a text item and returns a reference to the table the appended item holds, so
// callers can change it in place. Do that before the document is moved into a fixture.
richdoc::Table& AddTable(Document& doc, int rows, int cols) {
  richdoc::Table& table = *doc.Append(richdoc::TableItem(rows, cols, doc.styles())).table;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) table.cell(r, c).document->Append(richdoc::TextItem("cell"));
  return table;
}

// Three text styles, a numbered list, a red 40 by 30 PNG (item 7) and a 2 by 2
// table (item 8) with another inside its last cell, with its own style sheet.
Document Sample() {
  std::ifstream in(VLM_FIXTURES_DIR "view-sample.vdoc", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Document doc;
  const richdoc::VdocResult result = richdoc::LoadVdoc(bytes, doc, "view-sample.vdoc");
  // EXPECT is used since gtest's ASSERT macros only work in functions returning void. After a
  // failed load the function therefore goes on, with a default style sheet when the file brought
  // none.
  EXPECT_TRUE(result.ok && result.styles) << result.message;
  doc.SetStyles(std::make_shared<richdoc::StyleSheet>(result.styles.value_or(richdoc::StyleSheet{})));
  return doc;
}

// Members are built in declaration order: the application first, then the core, then the view that
// refers to the core. They are destroyed in reverse, so the view goes before its core. The
// constructor reads the styles from doc before the body moves it away.
struct ViewFixture {
  explicit ViewFixture(Document doc, QSize size = {800, 600}) : core(doc.styles()), view(core) {
    core.SetDocument(std::move(doc));
    core.SetView(&view);
    // Without scroll bars and frame the viewport can take the full given size, so the tests can
    // reckon with 800 by 600 pixels. Scroll values can still be set by code.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(size);
    // Qt holds back the resize event of a widget that has not been shown, so the layout is asked
    // for here.
    view.Relayout();
  }
  // Grabbing runs the view's paintEvent without showing a window. The fixed RGB32 format drops the
  // alpha channel, so images and pixels can be compared directly.
  QImage Grab() { return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  bool appReady = (testing::GuiApplication(), true);  // before any widget
  EditorCore core;
  PageEditorView view;
};

// Counts exact matches only, so blended edge pixels are left out. QRect's right() and bottom() are
// the last pixels inside, hence the <=: a 40 by 30 rectangle visits 1200 pixels. Pixels outside
// the image are skipped, not an error.
int CountColour(const QImage& image, const QRect& rect, QColor colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) ++count;
  return count;
}

TEST(EditorView, SamplePaintsTextAndPicture) {
  ViewFixture fixture(Sample());
  const QImage image = fixture.Grab();
  // Fewer white pixels than the image has in all means that something was painted.
  EXPECT_LT(CountColour(image, image.rect(), Qt::white), image.width() * image.height());
  const QRect picture = fixture.view.ItemRect({{}, 7, 0});
  ASSERT_EQ(picture.size(), QSize(40, 30));
  EXPECT_EQ(CountColour(image, picture, Qt::red), 40 * 30);
  const Hit hit = fixture.view.HitTest(picture.center());
  EXPECT_EQ(hit.zone, HitZone::Picture);
  EXPECT_EQ(hit.at.item, 7);
}

// Edits a top-level text, a cell of the sample's table and the caret's tab, then compares the
// view's layout, kept up by steps, with one made from scratch. The two must be equal, or partial
// relayout has drifted from full layout.
TEST(EditorView, LayoutFollowsEditsOfTheCore) {
  Document doc(Sample());
  // The sample's last item is 8, so this table becomes item 9, and the second entry in the
  // layout's tables.
  richdoc::Table& tabs = AddTable(doc, 2, 3);
  tabs.containerType = kContainerTabs;
  ViewFixture fixture(std::move(doc));
  EditorCore& core = fixture.core;
  core.SetCaret({{}, 0, 3});
  core.InsertText("typed ");
  core.SetCaret({{{8, 0, 0}}, 0, 4});
  core.InsertText(" and more words in the cell");
  core.SetCaret({{{9, 0, 2}}, 0, 0});  // the third tab's header: its page shows
  const QtTextMeasurer measurer;
  const DocLayout& shown = fixture.view.layout();
  // Row 0 holds the tab headers, so entering header (0, 2) must show the page in cell (1, 2).
  EXPECT_TRUE(shown.tables.at(1).CellAt(1, 2)->shown);
  EXPECT_TRUE(shown == LayoutDocument(core.document(), fixture.view.clientWidth(), measurer));
}

// Each case gives the page colour, the table's tag and the line expected. With both border widths
// at 0, what is found along the top edge can only be the grid line.
TEST(EditorView, GridLinesOfBorderlessTablesFollowTheBackground) {
  struct Case {
    TColor page;
    std::string tag;
    QColor line;
    bool solid;
  } cases[] = {{RGBToColor(200, 200, 200), "", QColor(121, 103, 2), false},
               {clWhite, "", QColor(187, 187, 187), false},
               {clWhite, "customborder=TRUE", QColor(187, 187, 187), true}};
  for (const Case& c : cases) {
    Document doc(Sheet());
    doc.color = c.page;
    AddTable(doc, 2, 2);
    doc.item(0).tag = c.tag;
    doc.item(0).table->borderWidth = 0;
    doc.item(0).table->cellBorderWidth = 0;
    ViewFixture fixture(std::move(doc));
    const TableLayout& table = fixture.view.layout().tables.at(0);
    // A strip one pixel high along the table's top edge. A solid line fills all of it, while a
    // dotted one leaves gaps, so its count lies between 0 and the width.
    const QRect top(fixture.view.ItemRect({{}, 0, 0}).topLeft(), QSize(table.rect.w, 1));
    const int count = CountColour(fixture.Grab(), top, c.line);
    EXPECT_GT(count, 0) << c.tag;
    if (c.solid)
      EXPECT_EQ(count, top.width()) << "solid";
    else
      EXPECT_LT(count, top.width()) << "dotted";
  }
}

TEST(EditorView, SpecialPagesBlockShowsOnlyItsPicture) {
  Document doc(Sheet());
  richdoc::Table& table = AddTable(doc, 1, 1);
  // Long text makes sure that black pixels would turn up in the block if its content were drawn
  // after all.
  table.cell(0, 0).document->item(0).text = "wwwwwwwwwwwwwwwwwwww";
  table.containerType = 5;
  table.placeholder = true;
  ViewFixture fixture(std::move(doc));
  QImage picture(60, 10, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  fixture.view.SetSpecialPagesPicture(picture);
  const QRect rect = fixture.view.ItemRect({{}, 0, 0});
  const QImage image = fixture.Grab();
  // The block may be smaller than the 60 by 10 picture, so only the part inside the block is
  // expected to be blue.
  const QRect shown = rect.intersected(QRect(rect.topLeft(), picture.size()));
  EXPECT_EQ(CountColour(image, shown, Qt::blue), shown.width() * shown.height());
  EXPECT_EQ(CountColour(image, rect, Qt::black), 0) << "no text, no border";
}

TEST(EditorView, CellBackgroundPictureIsPlacedAsTheCellSays) {
  Document doc(Sheet());
  richdoc::Table& table = AddTable(doc, 1, 1);
  table.bestWidth = 200;
  richdoc::Cell& cell = table.cell(0, 0);
  cell.backgroundImageFileName = "tile.png";
  cell.backgroundRepeat = "no-repeat";
  cell.backgroundPosition = "top left";
  // The text is emptied so that no glyph covers the tile.
  cell.document->item(0).text.clear();
  ViewFixture fixture(std::move(doc));
  std::vector<std::string> asked;
  // Records each name asked for, so the end of the test can tell a cached picture from one loaded
  // again.
  fixture.view.SetCellBackgroundSource([&](const std::string& name) -> std::optional<richdoc::Graphic> {
    asked.push_back(name);
    return Png(8, 8, Qt::green);
  });
  const TableLayout& layout = fixture.view.layout().tables.at(0);
  // Cell boxes are relative to their table, so the cell's place is the table's corner plus the
  // cell's offset. Only the corner is used, hence the empty size.
  const QRect cellRect = QRect(fixture.view.ItemRect({{}, 0, 0}).topLeft(), QSize(0, 0))
                             .translated(layout.cells[0].rect.x, layout.cells[0].rect.y);
  const QImage image = fixture.Grab();
  // The grid line is drawn over the tile's outer pixels.
  EXPECT_EQ(CountColour(image, QRect(cellRect.topLeft() + QPoint(1, 1), QSize(6, 6)), Qt::green), 36);
  // One 8 by 8 tile has 64 pixels; a repeated one would exceed that in a table 200 wide. The
  // border may hide some, so fewer are allowed.
  EXPECT_LE(CountColour(image, image.rect(), Qt::green), 64) << "one tile, no repeat";
  // A second paint must take the tile from the cache, leaving one recorded request.
  fixture.Grab();
  EXPECT_EQ(asked, std::vector<std::string>{"tile.png"}) << "read once";
}

TEST(EditorView, TableBordersTakeTheirStyleAndSides) {
  struct Case {
    int style;
    bool topShown;
    int top, bottom;  // red pixels along the top and bottom rows: 0 none, 1 some, 2 all
  } cases[] = {{2, true, 2, 2}, {4, true, 1, 1}, {2, false, 0, 2}, {0, true, 0, 2}, {1, true, 2, 0}};
  for (const Case& c : cases) {
    Document doc(Sheet());
    richdoc::Table& table = AddTable(doc, 1, 1);
    table.bestWidth = 200;
    table.borderWidth = 2;
    table.borderColor = RGBToColor(255, 0, 0);
    table.borderStyle = c.style;
    table.borderTop = c.topShown;
    ViewFixture fixture(std::move(doc));
    const QRect rect = fixture.view.ItemRect({{}, 0, 0});
    const QImage image = fixture.Grab();
    auto along = [&](int y) {  // between the side borders
      // The side borders are red too and 2 pixels wide, so 2 pixels are cut off at each end. A row
      // 200 wide is judged on 196 pixels: 196 red gives 2, 0 gives 0 and anything between gives 1.
      const int red = CountColour(image, QRect(rect.left() + 2, y, rect.width() - 4, 1), Qt::red);
      return red == 0 ? 0 : red == rect.width() - 4 ? 2 : 1;
    };
    EXPECT_EQ(along(rect.top()), c.top) << c.style << c.topShown;
    EXPECT_EQ(along(rect.bottom()), c.bottom) << c.style << c.topShown;
  }
}

TEST(EditorView, BulletsShowTheViewsBulletPictures) {
  Document doc(Sheet());
  richdoc::Item bullet(richdoc::ItemKind::Bullet);
  doc.Append(bullet);
  ViewFixture fixture(std::move(doc));
  // Before a list is set, layout falls back to a 13 by 13 box; setting one lays out again, so the
  // same item then measures 8 by 8.
  EXPECT_EQ(fixture.view.ItemRect({{}, 0, 0}).size(), QSize(13, 13)) << "a square without a bullet list";
  QImage blue(8, 8, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  fixture.view.SetBulletList({blue});
  const QRect rect = fixture.view.ItemRect({{}, 0, 0});
  EXPECT_EQ(rect.size(), QSize(8, 8));
  EXPECT_EQ(CountColour(fixture.Grab(), rect, Qt::blue), 64);
}

TEST(EditorView, TemplateButtonShowsTheTemplatesPictureInThree) {
  Document doc(Sheet());
  richdoc::Item button = richdoc::PictureItem("btn.png|Home|BUTTONIMAGE");
  button.width = 60;
  doc.Append(button);
  ViewFixture fixture(std::move(doc));
  TemplateButtonLook look;
  look.html = "<a href=\"%BUTTON%\">";
  look.middleHeight = 10;
  auto part = [](int width, QColor colour) {
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  };
  // The end parts are 4 pixels wide and the middle only 1, while the button is 60 wide. The middle
  // must therefore cover the 52 pixels between the ends: the sample at left + 6 is green only if
  // it was spread beyond its own width.
  fixture.view.SetTemplateButtons(look, {part(4, Qt::red), part(1, Qt::green), part(4, Qt::blue)});
  const QRect box = fixture.view.ItemRect({{}, 0, 0});
  ASSERT_EQ(box.size(), QSize(60, 10));
  const QImage image = fixture.Grab();
  EXPECT_EQ(image.pixelColor(box.left() + 1, box.top() + 1), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(box.left() + 6, box.top() + 1), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(box.right() - 1, box.top() + 1), QColor(Qt::blue));
}

// Paints with DocumentPainter directly, without a view, so the selected rule can be set by hand.
// One layout serves all cases, since only the line style and the selection change.
TEST(EditorView, RulesPaintByStyleAndSelection) {
  Document doc(Sheet());
  doc.Append(richdoc::Item(richdoc::ItemKind::Break));
  doc.item(0).lineColor = RGBToColor(0, 0, 0);
  const QtTextMeasurer measurer;
  const DocLayout layout = LayoutDocument(doc, 200, measurer);
  const ItemBox& rule = layout.paras.at(0).lines.at(0).items.at(0);
  const int y = rule.rect.y + 5;  // where the line lies in its room
  struct Case {
    int style;
    bool selected;
    QColor top;  // at the line's first row, mid-way
  } cases[] = {{0, false, Qt::black}, {2, false, Qt::darkGray}, {0, true, Qt::green}};
  for (const Case& c : cases) {
    doc.item(0).lineStyle = c.style;
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    PictureCache pictures;
    PaintOptions options;
    options.selectionFrame = Qt::green;
    if (c.selected) options.selectedRule = &doc.item(0);
    {
      // The inner block ends the painter before the image's pixels are read.
      QPainter painter(&image);
      DocumentPainter(painter, pictures, options).Paint(doc, layout, QPoint(0, 0), image.rect(), clWhite);
    }
    EXPECT_EQ(image.pixelColor(100, y), c.top) << c.style << c.selected;
    EXPECT_EQ(image.pixelColor(100, y + 3) == QColor(Qt::green), c.selected) << "two 2-pixel lines";
  }
}

TEST(EditorView, MarginsMoveTheFirstLine) {
  auto firstLine = [](int left, int top) {
    Document doc(Sheet());
    doc.Append(richdoc::TextItem("text"));
    doc.leftMargin = left;
    doc.topMargin = top;
    doc.rightMargin = left;
    doc.bottomMargin = top;
    ViewFixture fixture(std::move(doc));
    return fixture.view.ItemRect({{}, 0, 0}).topLeft();
  };
  // Taking the difference of two runs cancels any offset the line has for other reasons, leaving
  // just the margins.
  EXPECT_EQ(firstLine(10, 20) - firstLine(0, 0), QPoint(10, 20));
}

TEST(EditorView, ScrolledGrabEqualsThatBandOfAFullRender) {
  Document doc(Sheet());
  for (int i = 0; i < 150; ++i) doc.Append(richdoc::TextItem("line " + std::to_string(i), i % 3));
  // The clone must be taken before doc is moved into the first fixture.
  Document copy = doc.Clone();
  ViewFixture scrolled(std::move(doc));
  scrolled.view.verticalScrollBar()->setValue(1000);
  // Qt clamps the value to the range, so this stops the test if the document is too short to
  // scroll that far.
  ASSERT_EQ(scrolled.view.verticalScrollBar()->value(), 1000);
  // The maximum is the content height less the 600 of the viewport, so adding 600 gives a view
  // tall enough to show everything unscrolled. Both views are 800 wide and so break lines alike.
  const int height = scrolled.view.verticalScrollBar()->maximum() + 600;
  ViewFixture full(std::move(copy), {800, height});
  EXPECT_EQ(scrolled.Grab(), full.Grab().copy(0, 1000, 800, 600));
  const QRect line = scrolled.view.ItemRect({{}, 60, 0});
  EXPECT_EQ(scrolled.view.HitTest(line.center()).at.item, 60) << "hit testing follows the scroll";
}

TEST(EditorView, ZeroWidthAndUndecodablePicturePaint) {
  Document doc(Sample());
  // Only the bytes are spoilt; the item keeps its stated size, so layout must not depend on
  // decoding.
  doc.item(7).graphic->bytes = "not a picture";
  ViewFixture fixture(std::move(doc));
  const QRect picture = fixture.view.ItemRect({{}, 7, 0});
  EXPECT_EQ(picture.size(), QSize(40, 30)) << "keeps its size";
  EXPECT_GT(CountColour(fixture.Grab(), picture, Qt::gray), 0) << "a framed cross";
  fixture.view.resize(0, 600);
  fixture.view.Relayout();
  fixture.Grab();
  // At zero viewport width the view still lays out for at least one pixel.
  EXPECT_GE(fixture.view.layout().width, 1);
}

}  // namespace
}  // namespace vlm::editor
