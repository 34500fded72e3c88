// Table Properties' preview page: the exported table named for the page's
// scripts, framed by the dialog page with its outlines or the box's caption
// form, the sorting script for a sortable table, links of a root page; and
// the scripts that change one value in the shown page, their values kept
// inside the script's strings.
#include <gtest/gtest.h>

#include "commands/core/tables/table_preview.h"
#include "document/core/document.h"
#include "document/core/vdoc.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/program_home.h"

namespace vlm {
namespace {

// Builds whole preview pages from the shipped dialog template and small pieces of HTML, then
// searches the finished text for what must and must not be in it. MarkPreviewTable comes first,
// since it gives the table the class and id that the page's styles and scripts select; its result
// goes into a TablePreviewContent, which BuildTablePreviewPage merges with the frame. The other
// tests compare the script strings for live changes and load a stored block back through the
// document reader. The template is read from the built program folder, so the page test depends on
// that folder being complete.
TablePreviewFrame ShippedFrame(bool siteRoot) {
  const std::string chrome = LoadTextFile(testing::BuiltProgramFolder() + "webtemplates/___shared/dialogs_chrome.ini");
  TablePreviewFrame frame;
  frame.pageTemplate = GetTextSection(chrome, "tables.ini", false);
  frame.blocksForm = GetTextSection(chrome, "blocks.ini", false);
  frame.miniBlocks = GetTextSection(chrome, "miniblocks.ini", false);
  // Written as seen from a page folder, with "../"; the web root case relies on this to show that
  // the link is shortened.
  frame.sortableHead = "<script src=\"../sorttable.js\"></script>";
  frame.charsetName = "UTF-8";
  frame.imagesUrl = "file:///program/images/";
  frame.siteRoot = siteRoot;
  return frame;
}

TEST(TablePreview, ThePageFramesTheTableAsItsLookAsks) {
  // Starts as true so that the check below proves the call clears the flag for a table without the
  // sortable class, instead of leaving it alone.
  bool sortable = true;
  const std::string plain = MarkPreviewTable("<table style=\"width:50%\"><tr><td>a</td></tr></table>", sortable);
  EXPECT_FALSE(sortable);
  EXPECT_EQ(plain.rfind("<table class=\"edtable\" id=\"edtable\" ", 0), 0u) << plain;
  const std::string sorting = MarkPreviewTable("<table class=\"sortable\"><tr><td>a</td></tr></table>", sortable);
  EXPECT_TRUE(sortable);
  // The name is added behind the existing class, because replacing "sortable" would take away the
  // mark the sorting depends on.
  EXPECT_NE(sorting.find("class=\"sortable edtable\""), std::string::npos) << sorting;

  const struct {
    const char* name;
    // The rules in zstyle are written for the class table_1, but the page must hold them as
    // ".edtable td", matching the class of the marked table.
    TablePreviewContent content;
    bool siteRoot;
    // The absent texts include the template's placeholders, such as %CSS% and %TABLE%, so one left
    // unfilled fails the case.
    std::vector<std::string> held, absent;
  } cases[] = {
      {"outlines of a table without a border",
       {.html = plain, .zstyle = ".table_1 td{color:red}", .outlinesNote = true},
       false,
       {"<div class=\"miniblocks\">", "td{border-right: 1px dashed", ".edtable td{color:red}",
        "will not appear on page", "<meta charset=\"UTF-8\">", "src=\"file:///program/images/i_bar.png\""},
       {"<form class=\"blocks\">", "%CSS%", "%TABLE%", "%MINI_BLOCKS%", "%HTML%"}},
      {"a box shows its caption form",
       {.html = plain, .box = true, .caption = "Prices & <terms>"},
       false,
       {"<form class=\"blocks\">Prices &amp; &lt;terms&gt;</form>", "#edtable td{}"},
       {"1px dashed", "miniblocks", "will not appear", "%HTML%"}},
      {"a sortable table in the web root",
       {.html = sorting + "<img src=\"../extimages/a.png\">", .classCss = ".s0 th{cursor:pointer}", .sortable = true},
       true,
       {"<script src=\"sorttable.js\"></script>", "<img src=\"extimages/a.png\">", ".s0 th{cursor:pointer}"},
       {"\"../"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string page = BuildTablePreviewPage(ShippedFrame(c.siteRoot), c.content);
    for (const std::string& text : c.held) EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
    for (const std::string& text : c.absent) EXPECT_EQ(page.find(text), std::string::npos) << text << "\n" << page;
    // Finds the first "<table" on the page, so a table placed in the head would fail even if
    // another followed in the body.
    EXPECT_LT(page.find("</head>"), page.find("<table")) << "the table stands in the body";
  }
}

TEST(TablePreview, LiveChangesSetOneValueSafely) {
  // The quotes in the value come out as \", so the value cannot end the script's string early and
  // the rest stays part of the colour text.
  EXPECT_EQ(PreviewCssScript("#edtable", "background", "red\");alert(\"x"),
            "$(\"#edtable\").css(\"background\",\"red\\\");alert(\\\"x\");");
  // HTML ends a script element at "</script>" even within a JavaScript string. Writing "<" as \x3C
  // avoids that, and the script still reads the same character.
  EXPECT_EQ(PreviewCssScript("#edtable td", "border", "</script>"),
            "$(\"#edtable td\").css(\"border\",\"\\x3C/script>\");");

  const struct {
    const char* name;
    // jQuery's css() takes a bare value, so the property name and the closing ";" are dropped. A
    // missing declaration gives "none", and "border-top" does not count as "border". Raised and
    // lowered are not CSS words, hence outset and inset.
    std::string value, expected;
  } values[] = {
      {"a picture in a page folder", PreviewBackgroundValue("background: #ffffff url(tile.png) repeat-x;", false),
       "#ffffff url(../extimages/tile.png) repeat-x"},
      {"a picture in the web root", PreviewBackgroundValue("background: url(tile.png);", true),
       "url(extimages/tile.png)"},
      {"a gradient's webkit form",
       PreviewBackgroundValue("background: #fff;background: -webkit-linear-gradient(top,#fff,#000);"
                              "background: linear-gradient(to bottom,#fff,#000);",
                              false),
       "-webkit-linear-gradient(top,#fff,#000)"},
      {"no background", PreviewBackgroundValue("", false), "none"},
      {"raised and lowered borders", PreviewBorderValue("border: 2px raised #000000;"), "2px outset #000000"},
      {"only a side border", PreviewBorderValue("border-top: 1px solid #000;"), "none"},
      {"corners", PreviewRadiusValue("border-radius: 6px;"), "6px"},
      {"cells' border", PreviewCellBorderValue("1", "lowered", "336699"), "1px inset #336699"},
      {"cells without a border", PreviewCellBorderValue("0", "solid", "336699"), "0"},
  };
  for (const auto& v : values) EXPECT_EQ(v.value, v.expected) << v.name;
}

TEST(TablePreview, TheStoredBlockIsTheTableWithTheDialogsParameters) {
  richdoc::Table table(2, 3, std::make_shared<richdoc::StyleSheet>());
  table.bestWidth = -100;
  const std::string stored = StoredTablePreviewBlock(table, "&bordercss=&rollover=true&");
  richdoc::Document read;
  const richdoc::VdocResult loaded = richdoc::LoadVdoc(stored, read, "preview");
  // Stops here if loading failed, since the lines below reach into the first item and its table.
  ASSERT_TRUE(loaded.ok) << loaded.message;
  ASSERT_EQ(read.count(), 1);
  const richdoc::Item& item = read.item(0);
  ASSERT_TRUE(item.table);
  EXPECT_EQ(item.table->colCount(), 3);
  EXPECT_EQ(item.table->bestWidth, -100);
  EXPECT_NE(item.tag.find("rollover=true"), std::string::npos) << item.tag;
}

}  // namespace
}  // namespace vlm
