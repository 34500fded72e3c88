// One container of each kind on a page, a block nested in a tab, written by
// the page export through the table writer's registered kinds.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "content/core/containers/block_html.h"
#include "content/core/containers/box_list_html.h"
#include "content/core/containers/scroller_html.h"
#include "content/core/containers/tabs_html.h"
#include "content/tests/containers/container_test_support.h"
#include "content/tests/export/export_test_support.h"
#include "document/core/vdoc.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

richdoc::Document LoadFixture(const std::string& name) {
  richdoc::Document document(testing::ExportTestSheet());
  const richdoc::VdocResult loaded =
      richdoc::LoadVdocFile(std::string(VLM_FIXTURES_DIR) + "containers/" + name, document);
  EXPECT_TRUE(loaded.ok) << loaded.message;
  return document;
}

std::string ExportedPage(const richdoc::Document& document, ExportContext& context, int pageId,
                         HtmlSaveOptions options = HtmlSaveOptions(0x0101)) {
  ExportPage page = context.page;
  page.id = pageId;
  context.BeginPage(page);
  HtmlExportRequest request;
  request.title = "All kinds";
  request.externalCss = "../documents/textstyles.css";
  request.options = options;
  const HtmlExportResult result = ExportPageHtml(document, context, request);
  EXPECT_TRUE(result.ok) << result.message;
  return result.html;
}

TEST(ContainersAllKinds, PageExportMatchesTheExpectedPageWhateverCameBefore) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  testing::UseHtml5(context);
  const richdoc::Document page = LoadFixture("all-kinds.vdoc");
  const std::string expected =
      testing::ReadFileBytes(std::string(VLM_FIXTURES_DIR) + "../expected/containers/all-kinds.html");
  EXPECT_EQ(ExportedPage(page, context, 7), expected);
  EXPECT_EQ(context.PageRules(), std::vector<std::string>{".note{color:red;}\r\n"});

  // Another page with containers of its own first: counters and the
  // accordion's base CSS start again with each page.
  ExportedPage(page, context, 8);
  EXPECT_EQ(ExportedPage(page, context, 7), expected);
}

TEST(ContainersAllKinds, XhtmlExportParses) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  testing::UseXhtml(context);
  const std::string html = ExportedPage(LoadFixture("all-kinds.vdoc"), context, 7, HtmlSaveOptions(0x6101));
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_string(html.c_str());
  EXPECT_TRUE(parsed) << parsed.description() << " at " << parsed.offset << ": "
                      << html.substr(static_cast<size_t>(parsed.offset), 80);
  EXPECT_TRUE(xml.select_node("//div[@id='inner']/ancestor::div[@id='news']"));
  EXPECT_EQ(xml.select_nodes("//dt").size(), 2u);
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

// Every kind on an empty table, a table of one cell and a ragged table:
// the frame is written, nothing is read past the rows and cells there are.
TEST(ContainersAllKinds, SparseTablesWriteTheirFrameOnly) {
  struct Kind {
    const char* tag;
    ContainerWriter writer;
    const char* frameEnd;
  };
  const Kind kinds[] = {
      {"%type=scr&id=k&", WriteScrollerHtml, "</div></div></div>\r\n"},
      {"%type=tab&id=k&", WriteTabsHtml, "<div style=\"clear:left\"></div></div>\r\n"},
      {"%type=vtab&id=k&", WriteVerticalTabsHtml, "</div></div>\r\n"},
      {"%type=div&id=k&", WriteBlockHtml, "\t</div>\r\n"},
      {"%type=ul&[0]&id=k&[/0]", WriteBoxListHtml, "</div>\r\n"},
      {"%type=hul&[0]&id=k&[/0]", WriteAccordionHtml, "</dl>\r\n</div>\r\n"},
  };
  for (const Kind& kind : kinds) {
    for (const std::vector<std::vector<std::string>>& cells :
         std::vector<std::vector<std::vector<std::string>>>{{}, {{""}}, {{"a", "b", "c"}}}) {
      ExportContext context;
      testing::UseContainerFixtures(context);
      richdoc::Item item = testing::ContainerItem(cells, kind.tag);
      if (!cells.empty()) item.table->rows.push_back(richdoc::Row{});  // a row without cells
      const std::string html = testing::WriteContainer(kind.writer, context, item);
      EXPECT_TRUE(html.ends_with(kind.frameEnd)) << kind.tag << " " << cells.size() << "\n" << html;
      EXPECT_EQ(context.page.containerCounter, 1) << kind.tag;
    }
  }
}

}  // namespace
}  // namespace vlm
