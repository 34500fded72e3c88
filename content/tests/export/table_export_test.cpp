// Plain tables and the marked tables that share their markup: default ids,
// cell padding rules, framed boxes, row-style sections, lister and sortable
// markers, and the hand-over of container kinds to their writers.
#include <gtest/gtest.h>

#include "content/core/tables/table_kinds.h"
#include "content/core/tables/table_start.h"
#include "content/tests/export/export_test_support.h"

namespace vlm {
namespace {

using testing::BodyHtml;
using testing::Text;

// Sets the cell padding to 0, so padding markup appears only in tests that ask for it. An empty
// tag makes a plain table.
richdoc::Item Table(const richdoc::SharedStyleSheet& sheet, int rows, int cols, std::string tag = {}) {
  richdoc::Item item = richdoc::TableItem(rows, cols, sheet);
  item.tag = std::move(tag);
  item.table->cellPadding = 0;
  return item;
}

// Moves on by one character after each match, so overlapping matches count: "aa" is found twice in
// "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Every part appears, each after the one before.
void ExpectInOrder(const std::string& html, std::initializer_list<const char*> parts) {
  // The search goes on behind the last match, so a part listed twice has to occur twice.
  size_t from = 0;
  for (const char* part : parts) {
    const size_t at = html.find(part, from);
    // In a helper, an ASSERT leaves only the helper; the calling test is marked as failed but runs
    // on.
    ASSERT_NE(at, std::string::npos) << "missing \"" << part << "\" after offset " << from << " in\n" << html;
    from = at + std::string(part).size();
  }
}

// The same document is exported twice with one context, and the second body starts at 1 again, so
// the count belongs to the export, not to the context.
TEST(TableExport, DefaultIdsCountPerExportAndMarkFooters) {
  ExportContext context;
  testing::UseHtml5(context);
  auto sheet = testing::ExportTestSheet();
  richdoc::Document document(sheet);
  document.Append(Table(sheet, 1, 1));
  document.Append(Table(sheet, 1, 1));
  std::string body = BodyHtml(document, context);
  ExpectInOrder(body, {"id=\"table_1\"", "id=\"table_2\""});

  // Pages of type 111 get an "f" after the number, which keeps their ids apart from table_1 of an
  // ordinary page.
  context.page.type = 111;
  body = BodyHtml(document, context);
  ExpectInOrder(body, {"id=\"table_1f\"", "id=\"table_2f\""});
}

// In HTML5 the padding of 5 becomes a td_1 rule in front of the first row, and each cell carries
// that class. XHTML keeps the cellpadding attribute.
TEST(TableExport, Html5CellPaddingBecomesACellClass) {
  ExportContext context;
  testing::UseHtml5(context);
  auto sheet = testing::ExportTestSheet();
  richdoc::Document document(sheet);
  richdoc::Item table = Table(sheet, 1, 2);
  table.table->cellPadding = 5;
  // Only the first cell gets text; the second shows that an empty cell is filled with a br.
  table.table->cell(0, 0).document->Append(Text("x"));
  document.Append(table);
  const std::string body = BodyHtml(document, context);
  EXPECT_EQ(body.find("cellpadding"), std::string::npos) << body;
  ExpectInOrder(body, {"<table id=\"table_1\">\r\n<zstyle>.td_1{padding:5px;}</zstyle><tr>",
                       "<td class=\"td_1\"><div class=\"rvps0\">x</div>\r\n</td>", "<td class=\"td_1\"><br>\r\n</td>",
                       "</tr></table>\r\n"});

  testing::UseXhtml(context);
  const std::string xhtml = BodyHtml(document, context, HtmlSaveOptions(0x2101));
  EXPECT_NE(xhtml.find("<table cellpadding=\"5\" cellspacing=\"2\" id=\"table_1\">"), std::string::npos) << xhtml;
  EXPECT_NE(xhtml.find("<br />"), std::string::npos) << xhtml;
}

TEST(TableExport, TableAndCellStyles) {
  ExportContext context;
  testing::UseHtml5(context);
  auto sheet = testing::ExportTestSheet();
  richdoc::Document document(sheet);
  richdoc::Item item = Table(sheet, 2, 2);
  richdoc::Table& table = *item.table;
  // No border colour is set, so the table's border comes out as #000000.
  table.borderWidth = 2;
  table.color = 0xCCFFFF;  // blue, green, red: #ffffcc
  // A negative width is a percentage: -80 gives 80%, while the cell's positive 120 below gives
  // 120px.
  table.bestWidth = -80;
  table.cellBorderWidth = 1;
  // Red is the lowest byte, so 0x0000FF is written as #ff0000.
  table.cellBorderColor = 0x0000FF;
  richdoc::Cell& green = table.cell(0, 0);
  green.color = 0x00FF00;
  green.bestWidth = 120;
  green.vAlign = richdoc::CellVAlign::Middle;
  // The other three sides come from the td_1 class, so only the missing side is written on the
  // cell itself.
  green.borderTop = false;
  richdoc::Cell& tiled = table.cell(0, 1);
  // A bare file name is written below ../extimages/; the url in the cellCss further down is
  // changed in the same way.
  tiled.backgroundImageFileName = "tile.png";
  tiled.backgroundRepeat = "repeat-x";
  // A colour saved broken by an older typed-colour rule drops out.
  table.cell(1, 0).cellCss = "background:url(a.png);color: #ffcc088;";
  // The overlib call is taken apart into a title with the caption first, "Cap::Tip text", and a
  // tooltip class in front of td_1.
  table.cell(1, 1).hint = "return overlib('Tip text',CAPTION,'Cap');";
  document.Append(item);

  std::string body = BodyHtml(document, context);
  ExpectInOrder(body, {"<table style=\"border: 2px solid #000000;background:#ffffcc;width:80%;\" id=\"table_1\">",
                       "<zstyle>.td_1{border: 1px solid #ff0000;}</zstyle>",
                       "<td class=\"td_1\" style=\"width:120px; background: #00ff00; vertical-align:middle; "
                       "border-top: none;\">",
                       "<td class=\"td_1\" style=\"background: url(../extimages/tile.png) repeat-x;\">",
                       "<td class=\"td_1\" style=\"background:url(../extimages/a.png);\">",
                       "<td class=\"tooltip:hhint: td_1\" title=\"Cap::Tip text\">"});

  // On a page record the cells' default border is the site's.
  context.page.id = 5;
  body = BodyHtml(document, context);
  EXPECT_EQ(body.find("<zstyle>"), std::string::npos) << body;
}

// The table's tag is copied whole into the BORDER marker, which opens on a line before the table
// and closes directly after it.
TEST(TableExport, FramedBoxWrapsTheTable) {
  ExportContext context;
  testing::UseHtml5(context);
  auto sheet = testing::ExportTestSheet();
  richdoc::Document document(sheet);
  document.Append(Table(sheet, 1, 1, "%customborder=TRUE&bordertype=2&"));
  const std::string body = BodyHtml(document, context);
  ExpectInOrder(body, {"<BORDER=%customborder=TRUE&bordertype=2&>\r\n<table", "</table></BORDER>\r\n"});
}

// Of four rows, the tag styles rows 1 and 4. Row 1 becomes the head with th cells and class s0,
// row 4 the foot with class s3, since classes count from 0. Rows 2 and 3 share one body.
TEST(TableExport, RowStylesMakeHeadBodyAndFootSections) {
  ExportContext context;
  testing::UseHtml5(context);
  auto sheet = testing::ExportTestSheet();
  richdoc::Document document(sheet);
  document.Append(Table(sheet, 4, 1, "%id=rs&csscode=[1]&[1]&applyto=2&bg_color=FF0000&[/1][4]&applyto=5&[/4]"));
  const std::string body = BodyHtml(document, context);
  ExpectInOrder(
      body, {"<table", " class=\"<!--icss#rs .s0 th=", "-->\"", " id=\"rs\">",
             "<thead><tr class=\"s0\"><th class=\"col\">", "</th></tr></thead><tbody><tr><td>", "</td></tr><tr><td>",
             "</td></tr></tbody><tfoot><tr class=\"s3\"><td>", "</td></tr></tfoot>", "</table>"});
  // ExpectInOrder skips over text between its parts, so a second tbody would pass it; the counts
  // rule that out.
  EXPECT_EQ(Count(body, "<tbody>"), 1u);
  EXPECT_EQ(Count(body, "</tbody>"), 1u);
}

TEST(TableExport, ListerSortableAndSafeAttributes) {
  ExportContext context;
  testing::UseHtml5(context);
  auto sheet = testing::ExportTestSheet();
  struct Case {
    const char* tag;
    // A lister keeps its name marker even when scrollable is set too. A scrollable table without a
    // width gets 100%. Colours gain their "#", and a quote in ro_type is escaped for the script
    // string. The tabletag is percent-decoded, and its style is joined with the one from
    // border_collapse.
    std::initializer_list<const char*> expected;
  } cases[] = {
      {"%lister=1&scrollable=1&", {"<table name=\"LISTER\" id=\"table_1\">"}},
      {"%scrollable=1&scr_height=90px&",
       {"<SCROLLABLE><SC_WIDTH>100%</SC_WIDTH><SC_HEIGHT>90px</SC_HEIGHT>\r\n<table", "</table>\r\n</SCROLLABLE>\r\n"}},
      {"%sortable=TRUE&class=grid&", {"class=\"grid sortable\""}},
      {"%rollover=true&ro_color=FF0000&ro_type=a'b&",
       {"onmouseover=\"rollover_on(event,'#FF0000','a\\'b','','',this)\""}},
      {"%tabletag=style%3D%22color:red%22%20class%3D%22x%22&border_collapse=true&",
       {"<table style=\"color:red;border-collapse:collapse;\" id=\"table_1\" class=\"x\">"}},
      {"%id=a\"b&", {"id=\"a&quot;b\""}},
  };
  for (const Case& c : cases) {
    richdoc::Document document(sheet);
    document.Append(Table(sheet, 1, 1, c.tag));
    const std::string body = BodyHtml(document, context);
    ExpectInOrder(body, c.expected);
    // Both counts may be 0, so this holds for the rows without scrolling as well.
    EXPECT_EQ(Count(body, "<SCROLLABLE>"), Count(body, "</SCROLLABLE>")) << body;
  }
}

// The writer registry is shared by the whole program, so this test has to leave it as it was. Its
// checks are EXPECTs, which do not return before the clean-up at the end.
TEST(TableExport, ContainerKindsGoToTheirRegisteredWriter) {
  ExportContext context;
  testing::UseHtml5(context);
  auto sheet = testing::ExportTestSheet();
  EXPECT_EQ(TableKindOf("%type=vtab&"), "vtab");
  EXPECT_EQ(TableKindOf("%type=hul&"), "hul");
  EXPECT_EQ(TableKindOf("%x=1&"), "");

  richdoc::Document document(sheet);
  document.Append(Table(sheet, 1, 1, "%type=div&id=box&"));
  // Without a writer the kind is a plain table.
  const bool builtIn = tableKindWriters().Find("div") != nullptr;
  if (!builtIn) {
    EXPECT_NE(BodyHtml(document, context).find("<table id=\"box\">"), std::string::npos);
  }

  TableKindRegistry& registry = tableKindWriters();
  // Copied before Register puts the test's writer in its place; it stays empty when "div" had no
  // writer.
  TableKindWriter saved = builtIn ? *registry.Find("div") : TableKindWriter();
  registry.Register("div",
                    [](const richdoc::Item&, const richdoc::Table&, const TableStart& start, ExportContext&,
                       std::string& out) { out += "<div id=\"" + start.id + "\" data-kind=\"" + start.kind + "\">"; });
  // The body is exactly what the writer appended: the export adds neither a paragraph nor table
  // markup around it.
  EXPECT_EQ(BodyHtml(document, context), "<div id=\"box\" data-kind=\"div\">");
  // An empty TableKindWriter means there was nothing to restore, so the entry is removed and not
  // set to an empty writer.
  if (saved) {
    registry.Register("div", saved);
  } else {
    registry.Unregister("div");
  }
}

}  // namespace
}  // namespace vlm
