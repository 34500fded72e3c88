// HTML imported into a document and exported again as XHTML: the result is
// well-formed XML, and a quote inside an imported address stays inside its
// href attribute.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "content/core/import/html_importer.h"
#include "content/tests/export/export_test_support.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Import, export and XML parse run in that order, and the ASSERTs between them stop the test
// before a later step works on an empty document, a failed export or a broken tree.
TEST(PageExportRoundTrip, ImportedHtmlExportsAsWellFormedXhtml) {
  richdoc::Document document(testing::ExportTestSheet());
  TRvHtmlImporter importer;
  importer.SetDocument(&document);
  importer.ImportHtml(testing::ReadFileBytes(VLM_FIXTURES_DIR "import/roundtrip.html"));
  ASSERT_GT(document.count(), 0);

  ExportContext context;
  testing::UseXhtml(context);
  HtmlExportRequest request;
  request.title = "Round trip";
  request.externalCss = "textstyles.css";
  // Goes together with UseXhtml above: context and option bits are set separately and have to name
  // the same output form.
  request.options = HtmlSaveOptions(0x6101);
  const HtmlExportResult result = ExportPageHtml(document, context, request);
  ASSERT_TRUE(result.ok) << result.message;

  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_string(result.html.c_str());
  ASSERT_TRUE(parsed) << parsed.description() << " at " << parsed.offset << "\n" << result.html;
  const pugi::xpath_node_set links = xml.select_nodes("//*[local-name()='a']");
  // Has to be an ASSERT, because links[1] is read below.
  ASSERT_EQ(links.size(), 2u) << result.html;
  for (const pugi::xpath_node& link : links) {
    for (pugi::xml_attribute attribute : link.node().attributes())
      EXPECT_NE(std::string(attribute.name()), "onmouseover") << result.html;
    EXPECT_FALSE(link.node().attribute("href").empty());
  }
  // Had the quote ended the attribute, the parser would list onmouseover as an attribute of its
  // own, which the loop above rules out. XML parsing leaves percent escapes alone, so %22 is still
  // found in the value.
  EXPECT_NE(std::string(links[1].node().attribute("href").value()).find("%22onmouseover=%22"), std::string::npos)
      << result.html;
  EXPECT_EQ(xml.select_nodes("//*[local-name()='li']").size(), 4u) << result.html;
  EXPECT_EQ(xml.select_nodes("//*[local-name()='td']").size(), 4u) << result.html;
}

}  // namespace
}  // namespace vlm
