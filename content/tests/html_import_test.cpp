/*
 * Imports small pieces of HTML and checks the items, styles, lists, tables and pictures they
 * become. Most checks go through Import, which builds a document on a minimal sheet and runs one
 * importer over it; tests that need handlers, a picture folder or a second import set up the
 * importer themselves. Whole documents are compared in their saved form, and several results are
 * saved and loaded again to show that the import stays within what the format can store.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/import/html_importer.h"
#include "content/core/import/import_images.h"
#include "document/core/vdoc.h"
#include "document/core/vdoc_names.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using richdoc::Document;
using richdoc::ItemKind;

// Holds exactly one text style and one paragraph style, so index 0 is valid for both and the first
// style an import adds is number 1. The tests count styles on that basis.
richdoc::SharedStyleSheet BaseSheet(int size = 10) {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.emplace_back().size = size;
  sheet->paraStyles.emplace_back();
  return sheet;
}

// The default argument is evaluated anew at each call, so styles added by one import do not turn
// up in the next. The importer's result is dropped here; a test that needs it has to call the
// importer itself.
Document Import(std::string_view html, richdoc::SharedStyleSheet sheet = BaseSheet()) {
  Document document(std::move(sheet));
  TRvHtmlImporter importer;
  importer.SetDocument(&document);
  importer.ImportHtml(html);
  return document;
}

// The expected document as the writer puts it, so the files may be written by hand.
std::string ImportExpected(const std::string& name) {
  Document expected;
  const auto result =
      richdoc::LoadVdoc(testing::ReadFileBytes(VLM_FIXTURES_DIR "../expected/import/" + name), expected, name);
  // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be used in a
  // function that returns a string.
  EXPECT_TRUE(result.ok) << result.message;
  return richdoc::SaveVdoc(expected);
}

// Looks at the top-level items only and returns the first table it meets; a table nested in a cell
// is not searched for. The exception ends the test when there is none.
const richdoc::Table& OnlyTable(const Document& document) {
  for (const auto& item : document.items())
    if (item.table) return *item.table;
  throw std::runtime_error("no table");
}

TEST(HtmlImport, DocumentsMatchTheExpectedOnes) {
  struct Case {
    std::string_view html;
    std::string expected;
    // A row that leaves this out gets 10, the same default as BaseSheet; the superscript row asks
    // for 11.
    int baseSize = 10;
  };
  // The first two rows share one expected file: a paragraph with only a blank in it leaves no
  // trace, whereas two line breaks in a row do give an empty paragraph. Several rows leave their
  // tags open on purpose, so the end of the input has to close them.
  const Case cases[] = {
      {"Hello<p>World", "two_paragraphs.vdoc"},       {"Hello<p> </p><p>World", "two_paragraphs.vdoc"},
      {"Hello<br><br>World", "empty_paragraph.vdoc"}, {"<a name=\"top\">Text", "anchor.vdoc"},
      {"<a href=\"page.html\">Go</a>", "link.vdoc"},  {"<b>one</b> and <b>two</b>", "bold_runs.vdoc"},
      {"a<sup>b</sup>c", "superscript.vdoc", 11},
  };
  for (const Case& c : cases)
    EXPECT_EQ(richdoc::SaveVdoc(Import(c.html, BaseSheet(c.baseSize))), ImportExpected(c.expected)) << c.html;
}

TEST(HtmlImport, StylesAreReusedAndAddedOnlyWhereNoneFits) {
  const Document link = Import("<a href=\"page.html\">Go</a>");
  // Style 0 belongs to the base sheet, so the style made for the link is number 1; at() throws if
  // the import added none.
  const auto& linkStyle = link.styles()->textStyles.at(1);
  EXPECT_TRUE(linkStyle.jump && linkStyle.underline && !linkStyle.standard);
  EXPECT_EQ(linkStyle.color, RGBToColor(0, 0, 255));

  // The test keeps its own pointer to the sheet, so it sees the styles the importer adds to the
  // document.
  auto sheet = BaseSheet();
  Document document(sheet);
  TRvHtmlImporter importer;
  importer.SetDocument(&document);
  importer.ImportHtml("<b>one</b> and <b>two</b>");
  // The base style and a single bold one: the second bold run finds the style made for the first.
  // Importing the same text again finds it too, so the sheet does not grow.
  ASSERT_EQ(sheet->textStyles.size(), 2u);
  EXPECT_TRUE(sheet->textStyles[1].bold);
  importer.ImportHtml("<b>one</b> and <b>two</b>");
  EXPECT_EQ(sheet->textStyles.size(), 2u);
  EXPECT_EQ(document.count(), 3);  // the second import replaced the first

  const Document sup = Import("a<sup>b</sup>c", BaseSheet(11));
  const auto& styles = sup.styles()->textStyles;
  // Beside the base style of size 11 there are two new ones: the superscript, smaller and raised,
  // and an unshifted one of size 12. The size after the superscript is therefore not the 11 it
  // began with.
  ASSERT_EQ(styles.size(), 3u);
  EXPECT_EQ(styles[1].size, 6);
  EXPECT_EQ(styles[1].vShift, 45);
  EXPECT_EQ(styles[2].size, 12);
  EXPECT_EQ(styles[2].vShift, 0);
}

TEST(HtmlImport, HeadingsUseTheSheetsStylesOrABoldOne) {
  // A sheet without the heading styles: a bold style in the container's paragraph.
  const Document plain = Import("<h1>Title</h1>Text");
  ASSERT_EQ(plain.count(), 2);
  // at() turns an item whose style number lies outside the sheet into a test failure instead of a
  // read past the end.
  EXPECT_TRUE(plain.styles()->textStyles.at(static_cast<size_t>(plain.item(0).textStyle)).bold);
  EXPECT_EQ(plain.item(0).paraStyle, 0);
  EXPECT_EQ(plain.item(1).textStyle, 0);

  auto full = BaseSheet();
  // Sizes are one more than the highest index needed: 34 entries make text style 33 valid, and 12
  // paragraph styles cover number 6. With these present the heading takes them by number and no
  // bold style is needed.
  full->textStyles.resize(34);
  full->textStyles[33].size = 24;
  full->paraStyles.resize(12);
  const Document heading = Import("<h1>Title</h1>Text", full);
  ASSERT_EQ(heading.count(), 2);
  EXPECT_EQ(heading.item(0).textStyle, 33);
  EXPECT_EQ(heading.item(0).paraStyle, 6);
  // The text after the heading starts a paragraph that keeps its style.
  EXPECT_FALSE(heading.item(1).continuesPara);
  EXPECT_EQ(heading.item(1).paraStyle, 6);
}

TEST(HtmlImport, ListsGiveLevelsAndMarkers) {
  const Document roman = Import("<ol type=\"I\" start=\"4\"><li>x</li></ol>");
  // The marker is an item of its own in front of the item's text, so it is searched for by kind
  // and not by a fixed position.
  const auto marker = std::find_if(roman.items().begin(), roman.items().end(),
                                   [](const auto& item) { return item.kind == ItemKind::ListMarker; });
  ASSERT_NE(marker, roman.items().end());
  EXPECT_EQ(marker->startFrom, 4);
  EXPECT_TRUE(marker->resetNumbering);
  const auto& level = roman.styles()->List(marker->listNo).levels.at(static_cast<size_t>(marker->listLevel));
  EXPECT_EQ(level.listType, 7);  // upper roman
  // Checked before marker + 1 is dereferenced, as the marker could be the last item.
  ASSERT_LT(marker + 1, roman.items().end());
  EXPECT_EQ((marker + 1)->text, "x");
  // Marker and text are two items but one paragraph, so the text has to continue the paragraph
  // that the marker starts.
  EXPECT_TRUE((marker + 1)->continuesPara);

  const Document bullets = Import("<ul><li>a<ul><li>b</ul></ul>");
  const auto& levels = bullets.styles()->List(0).levels;
  // The nested list becomes a second level of the same list style, not a list style of its own,
  // and each level has its own marker text.
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].formatString, "\xC2\xB7");
  EXPECT_EQ(levels[0].fontName, "Symbol");
  EXPECT_EQ(levels[1].formatString, "o");

  // Levels past 32 reuse the deepest; the document stays loadable.
  std::string deep;
  // Nothing is closed, so each round nests one step deeper and the 50 lists go well past the 32
  // levels.
  for (int i = 0; i < 50; ++i) deep += "<ul><li>x<blockquote>q";
  const Document nested = Import(deep);
  for (const auto& list : nested.styles()->listStyles) EXPECT_LE(list.levels.size(), 32u);
  Document reloaded;
  EXPECT_TRUE(richdoc::LoadVdoc(richdoc::SaveVdoc(nested, {true}), reloaded, "nested").ok);
}

TEST(HtmlImport, TablesSpanCellsWithinTheStoredLimits) {
  const Document spanned = Import("<table><tr><td colspan=\"2\">a</td><td>b</td></tr></table>");
  const richdoc::Table& table = OnlyTable(spanned);
  ASSERT_EQ(table.rowCount(), 1);
  // The first cell spans two columns and the second takes one, which makes three. The spanned
  // place (0, 1) stays in the grid as a covered cell, so "b" is found at column 2.
  ASSERT_EQ(table.colCount(), 3);
  EXPECT_EQ(table.cell(0, 0).colSpan, 2);
  EXPECT_TRUE(table.cell(0, 1).covered);
  EXPECT_EQ(table.cell(0, 2).document->item(0).text, "b");
  EXPECT_EQ(table.borderStyle, 0);      // raised colour: outset
  EXPECT_EQ(table.cellBorderStyle, 1);  // lowered colour: inset

  // A cell inside bold text starts in style 0; the bold text before it does not.
  const Document bold = Import("<b>x<table><tr><td>y</td></tr></table></b>");
  EXPECT_NE(bold.item(0).textStyle, 0);
  EXPECT_EQ(OnlyTable(bold).cell(0, 0).document->item(0).textStyle, 0);

  std::string nested;
  for (int i = 0; i < 70; ++i) nested += "<table><tr><td>";
  nested += "deep";
  for (int i = 0; i < 70; ++i) nested += "</td></tr></table>";
  // The spans ask for 100000 x 100000 cells, ten thousand million in all, so they have to be cut
  // down before the grid is made.
  const std::string huge =
      "<table><tr><td colspan=\"100000\" rowspan=\"100000\">x</td><td>y</td></tr>"
      "<tr><td>z</td></tr></table>";
  for (const std::string& html : {nested, huge}) {
    const Document imported = Import(html);
    const std::string saved = richdoc::SaveVdoc(imported);
    Document reloaded;
    const auto result = richdoc::LoadVdoc(saved, reloaded, "import");
    ASSERT_TRUE(result.ok) << result.message;
    // Saving the reloaded document must give the same bytes, which shows that loading dropped or
    // changed nothing that the writer puts out.
    EXPECT_EQ(richdoc::SaveVdoc(reloaded), saved);
    EXPECT_NE(saved.find("x"), std::string::npos);
  }
  const richdoc::Table& big = OnlyTable(Import(huge));
  EXPECT_LE(static_cast<long>(big.rowCount()) * big.colCount(), richdoc::vdoc::kMaxCells);
  EXPECT_EQ(big.rowCount(), 1000);
  // The text of cells the limit refused joins the cell in progress.
  const std::string bigSaved = richdoc::SaveVdoc(Import(huge));
  // The angle brackets on both sides limit the match to a text that is exactly "y", not a letter
  // inside some name.
  EXPECT_NE(bigSaved.find(">y<"), std::string::npos);
  EXPECT_NE(bigSaved.find(">z<"), std::string::npos);
}

TEST(HtmlImport, PicturesAreNamedAndReadOnlyFromTheImportFolder) {
  // Only the part behind the last slash or backslash counts, and it gets the htmlimport_ prefix. A
  // plus sign becomes an underscore, and so does a dot that does not start the extension: b.c.jpeg
  // gives b_c.jpeg. Blanks and the case of the extension are kept.
  const std::pair<std::string_view, std::string_view> names[] = {
      {"pics/Photo 1.JPG", "htmlimport_Photo 1.JPG"},
      {"a+b.gif", "htmlimport_a_b.gif"},
      {"http://x/y/noext", "htmlimport_noext"},
      {"a\\b.c.jpeg", "htmlimport_b_c.jpeg"},
  };
  for (const auto& [src, name] : names) EXPECT_EQ(ImportPictureName(src), name) << src;

  Document document(BaseSheet());
  TRvHtmlImporter importer;
  importer.SetDocument(&document);
  importer.pictures().SetImportFolder(VLM_FIXTURES_DIR "import/site/");
  importer.invalidPicture = richdoc::Graphic{"png", "stock", 1, 1};
  // Two addresses inside the folder, one that climbs out of it and one on the web. The last two
  // must still give an item each, marked as missing.
  importer.ImportHtml(
      "<img src=\"pics/Photo 1.JPG\"><img src=\"a+b.gif\"><img src=\"../outside.png\"><img src=\"http://h/p.png\">");
  ASSERT_EQ(document.count(), 4);
  EXPECT_EQ(document.item(0).text, "htmlimport_Photo 1.JPG");
  EXPECT_EQ(document.item(1).text, "htmlimport_a_b.gif");
  for (int i : {0, 1}) {
    ASSERT_TRUE(document.item(i).graphic);
    EXPECT_FALSE(document.item(i).missing);
  }
  // The format is "jpeg" although the file name ends in .JPG.
  EXPECT_EQ(document.item(0).graphic->format, "jpeg");
  for (int i : {2, 3}) {
    EXPECT_TRUE(document.item(i).missing) << i;
    EXPECT_EQ(document.item(i).graphic, importer.invalidPicture);
  }

  Document reloaded;
  ASSERT_TRUE(richdoc::LoadVdoc(richdoc::SaveVdoc(document), reloaded, "pictures").ok);
  EXPECT_EQ(reloaded.item(0).graphic, document.item(0).graphic);
  EXPECT_EQ(reloaded.item(1).graphic, document.item(1).graphic);
  EXPECT_FALSE(reloaded.item(2).graphic);  // the stand-in is never stored

  // The picture request comes first and may name the picture.
  importer.OnImageRequired2 = [](const std::string& src, int width, int height) -> std::optional<ImportPictureAnswer> {
    // Doubles as a check of the arguments: if the address or the size arrived differently, no
    // picture would be supplied and the checks after the import would fail.
    if (src != "http://h/p.png" || width != 5 || height != 6) return std::nullopt;
    return ImportPictureAnswer{richdoc::Graphic{"png", "web", 5, 6}, "17/htmlimport_p.png"};
  };
  importer.ImportHtml("<a href=\"go.html\"><img src=\"http://h/p.png\" width=\"5\" height=\"6\"></a>");
  ASSERT_EQ(document.count(), 1);
  EXPECT_EQ(document.item(0).text, "17/htmlimport_p.png");
  EXPECT_EQ(document.item(0).graphic->bytes, "web");
  EXPECT_TRUE(document.item(0).hot);
  // The link around the picture ends up on the picture item itself, as a tag with the same suffix
  // that text links carry.
  EXPECT_EQ(document.item(0).tag, "go.html" + std::string(TRvHtmlImporter::kLinkSuffix));
}

TEST(HtmlImport, EmbeddedSheetClassesCommentsAndCodePages) {
  Document document(BaseSheet());
  TRvHtmlImporter importer;
  importer.SetDocument(&document);
  std::vector<std::string> comments;
  importer.OnComment = [&comments](const std::string& comment) { comments.push_back(comment); };
  importer.ImportHtml(
      "<title>T&amp;C</title><style>span.rvts1{font-weight:bold}</style><!--note-->"
      "<span class=\"rvts1\">a</span>b<script>var x = 1;</script><p class=\"rvps7\">c");
  // Three items for "a", "b" and "c": the title, the style sheet, the comment and the script add
  // no text to the document.
  ASSERT_EQ(document.count(), 3);
  EXPECT_TRUE(document.styles()->Text(document.item(0).textStyle).bold);
  EXPECT_EQ(document.item(1).textStyle, 0);
  EXPECT_EQ(document.item(2).text, "c");
  EXPECT_EQ(document.item(2).paraStyle, 0);  // no paragraph style 7 in the sheet
  EXPECT_EQ(importer.title(), "T&C");
  // The handler gets the comment with its delimiters, not just the words inside.
  EXPECT_EQ(comments, (std::vector<std::string>{"<!--note-->"}));

  // Code-page text becomes UTF-8 in the document and is marked 8-bit.
  importer.codePage = 1252;
  importer.ImportHtml("caf\xE9");
  ASSERT_EQ(document.count(), 1);
  EXPECT_EQ(document.item(0).text, "caf\xC3\xA9");
  EXPECT_FALSE(document.item(0).wide);
  // The code page is still 1252 here, so the mark has to win over it. The literal is split because
  // "caf" consists of hex digits and would otherwise be read as part of the \xBF escape.
  importer.ImportHtml(
      "\xEF\xBB\xBF"
      "caf\xC3\xA9");  // a byte-order mark means UTF-8
  EXPECT_EQ(document.item(0).text, "caf\xC3\xA9");
  EXPECT_TRUE(document.item(0).wide);
}

}  // namespace
}  // namespace vlm
