/*
 * Feeds clipboard text with an offset header to the importer and checks the links, the fragment
 * range and the refused inputs, then composes such text and parses it back. Clipboard runs a whole
 * import in its constructor: it fills the shared sheet, puts one item into the document, attaches
 * the document and imports, so a test reads the outcome from its members. The base address and the
 * compose and parse functions are also tested directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/import/clipboard_html.h"
#include "content/core/import/html_importer.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using richdoc::Document;

// Held as a std::string so that expected addresses can be put together with operator+.
const std::string kSuffix(TRvHtmlImporter::kLinkSuffix);

std::string Fixture(const std::string& name) { return testing::ReadFileBytes(VLM_FIXTURES_DIR "clipboard/" + name); }

// The document is built from the sheet, and members are initialised in declaration order, so sheet
// has to stay above document. The importer is handed the address of the document member, so a
// copied Clipboard would have an importer that still points at the first one's document.
struct Clipboard {
  richdoc::SharedStyleSheet sheet = std::make_shared<richdoc::StyleSheet>();
  Document document{sheet};
  TRvHtmlImporter importer;
  ImportResult result;

  explicit Clipboard(std::string_view data) {
    sheet->textStyles.emplace_back();
    sheet->paraStyles.emplace_back();
    // An import that goes through replaces this item, so finding "kept" afterwards shows that the
    // document was left as it was.
    document.Append(richdoc::TextItem("kept"));
    importer.SetDocument(&document);
    result = importer.ImportClipboardHtml(data);
  }

  std::vector<std::string> Tags() const {
    std::vector<std::string> tags;
    for (const auto& item : document.items())
      if (!item.tag.empty()) tags.push_back(item.tag);
    return tags;
  }
};

TEST(HtmlImportClipboard, LinksAreCompletedByTheSourcesFolder) {
  for (const std::string scheme : {"http", "https"}) {
    const Clipboard clip(Fixture("links_" + scheme + ".cf"));
    ASSERT_TRUE(clip.result.ok);
    EXPECT_EQ(clip.importer.baseAddress(), scheme + "://h/dir/sub/");
    // Addresses with a scheme of their own and the bare "#top" get no base in front. The cdn
    // address follows the scheme of the source, and the ".." in the middle of sub/../z.html is not
    // folded away.
    EXPECT_EQ(clip.Tags(), (std::vector<std::string>{
                               scheme + "://h/dir/x.html" + kSuffix,
                               "https://other/a" + kSuffix,
                               "mailto:a@b.c" + kSuffix,
                               "#top" + kSuffix,
                               scheme + "://h/r.html" + kSuffix,
                               scheme + "://cdn/y.html" + kSuffix,
                               scheme + "://h/dir/sub/sub/../z.html" + kSuffix,
                           }));
  }
  const Clipboard local(Fixture("links_file.cf"));
  EXPECT_EQ(local.importer.baseAddress(), "/home/u/site/");
  EXPECT_EQ(local.Tags(), (std::vector<std::string>{"/home/u/site/x.html" + kSuffix}));
  const Clipboard none(Fixture("links_no_source.cf"));
  EXPECT_EQ(none.importer.baseAddress(), "");
  EXPECT_EQ(none.Tags(), (std::vector<std::string>{"x.html" + kSuffix}));
}

TEST(HtmlImportClipboard, BaseAddressOfASource) {
  // The base ends at the last slash, so p.html is cut off, and a bare host gets a slash added. For
  // file sources %20 is decoded and the slash before a drive letter goes.
  const std::tuple<std::string_view, std::string_view, bool> cases[] = {
      {"http://h/dir/sub/p.html", "http://h/dir/sub/", false},
      {"https://h", "https://h/", false},
      {"file:///home/u/my%20site/p.html", "/home/u/my site/", true},
      {"file:///C:/web/p.html", "C:/web/", true},
      {"", "", false},
  };
  for (const auto& [source, base, local] : cases) {
    const ClipboardBase result = ClipboardBaseAddress(source);
    EXPECT_EQ(result.address, base) << source;
    EXPECT_EQ(result.local, local) << source;
  }
}

TEST(HtmlImportClipboard, FragmentRangeNamesTheItemsOrTheTable) {
  const Clipboard cell(Fixture("cell_fragment.cf"));
  const auto inCell = cell.importer.GetFragmentRange();
  ASSERT_TRUE(inCell);
  // A range inside a cell refers to the cell's own document, so its item numbers count from that
  // document and not from the outer one.
  ASSERT_NE(inCell->document->ownerTable(), nullptr);
  EXPECT_EQ(inCell->document->item(inCell->firstItem).text, "B");
  EXPECT_EQ(inCell->document->item(inCell->lastItem).text, "C");
  // lastItem is inclusive: a difference of 1 means the two neighbouring items "B" and "C".
  EXPECT_EQ(inCell->lastItem - inCell->firstItem, 1);

  const Clipboard table(Fixture("table_fragment.cf"));
  const auto pastTable = table.importer.GetFragmentRange();
  ASSERT_TRUE(pastTable);
  // With the table itself as the fragment, the range names the one item of the outer document that
  // holds it.
  EXPECT_EQ(pastTable->document, &table.document);
  EXPECT_EQ(pastTable->firstItem, pastTable->lastItem);
  EXPECT_TRUE(table.document.item(pastTable->firstItem).table);
}

TEST(HtmlImportClipboard, BadDataLeavesTheDocumentAlone) {
  const Clipboard noVersion(Fixture("no_version.cf"));
  // Text without a version is no error, but nothing is imported; a number that cannot be read is
  // an error whose message names the key.
  EXPECT_TRUE(noVersion.result.ok);
  const Clipboard badNumber(Fixture("bad_number.cf"));
  EXPECT_FALSE(badNumber.result.ok);
  EXPECT_NE(badNumber.result.message.find("StartHTML:"), std::string::npos);
  for (const Clipboard* clip : {&noVersion, &badNumber}) {
    ASSERT_EQ(clip->document.count(), 1);
    EXPECT_EQ(clip->document.item(0).text, "kept");
    EXPECT_FALSE(clip->importer.GetFragmentRange());
  }
  const Clipboard missingKey("Version:0.9\r\nStartHTML:10\r\nEndHTML:20\r\n<b>x</b>");
  EXPECT_EQ(missingKey.document.count(), 1);

  const Clipboard pastEnd(Fixture("past_end.cf"));
  ASSERT_EQ(pastEnd.document.count(), 1);
  EXPECT_EQ(pastEnd.document.item(0).text, "Hello");
  EXPECT_EQ(pastEnd.importer.GetFragmentRange()->firstItem, 0);
}

TEST(HtmlImportClipboard, ComposedTextCarriesExactOffsets) {
  const std::string html = "<html><!--StartFragment--><b>Hi</b><!--EndFragment--></html>";
  const std::string data = ComposeClipboardHtml(html, "https://h/d/p.html");
  const ClipboardHtmlParse parsed = ParseClipboardHtml(data);
  ASSERT_TRUE(parsed.data);
  // The parsed offsets count from the start of the HTML, not of the whole clipboard text. Here
  // <html> takes 6 bytes and the start marker 20, so the fragment runs from 26 to 35, which is the
  // 9 bytes of <b>Hi</b>.
  EXPECT_EQ(parsed.data->html, html);
  EXPECT_EQ(html.substr(static_cast<size_t>(parsed.data->fragmentStart),
                        static_cast<size_t>(parsed.data->fragmentEnd - parsed.data->fragmentStart)),
            "<b>Hi</b>");
  EXPECT_EQ(parsed.data->sourceUrl, "https://h/d/p.html");
  // Without the markers the whole HTML is the fragment.
  const ClipboardHtmlParse whole = ParseClipboardHtml(ComposeClipboardHtml("<i>x</i>", ""));
  ASSERT_TRUE(whole.data);
  EXPECT_EQ(whole.data->fragmentStart, 0);
  // <i>x</i> is 3 + 1 + 4 = 8 bytes long, so the end offset is one past the last byte.
  EXPECT_EQ(whole.data->fragmentEnd, 8);
  EXPECT_EQ(whole.data->sourceUrl, "");
}

}  // namespace
}  // namespace vlm
