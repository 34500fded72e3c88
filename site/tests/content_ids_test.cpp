// Fresh form and hidden-layer ids for copied page content, and layout
// blocks narrowed to the editor.
#include <gtest/gtest.h>

#include "foundation/core/text/shaping/char_filters.h"
#include "document/core/document.h"
#include "site/core/pages/content_ids.h"
#include "site/core/pages/layout_fit.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

using richdoc::Document;
using richdoc::Item;

// Wraps form settings into an item tag the way a page stores them. The settings are escaped, so
// their line breaks and equals signs cannot be mistaken for parts of the tag. Tests use it for
// input and expectation alike.
std::string FormTag(const std::string& settings) {
  return "%VISUALFORMS&type=PLUGIN&ImageName=forms.gif&settings=" + EscapeNonWordChars(settings, "%") + "&%";
}

Item Picture(std::string tag) {
  Item item = richdoc::PictureItem("forms.gif");
  item.tag = std::move(tag);
  return item;
}

// Starts from settings whose counters stand at 7 for forms and 3 for hidden layers. They hold the
// last id used, so the next ones are 8 and 4.
class ContentIds : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox.WriteWebIni("FORMS_ID=7\r\nHIDDENDIV_ID=3\r\n");
    settings = sandbox.Open();
  }
  testing::SettingsSandbox sandbox;
  std::unique_ptr<TWebIni> settings;
};

TEST_F(ContentIds, FormsInCellsGetTheNextIdAndACopyOfTheirHtml) {
  sandbox.root.Write("app/data/Site/forms/4.html", "<form 4>");
  Document doc;
  doc.Append(richdoc::TextItem("intro"));
  // The form sits in a document inside a table cell, so the renumbering has to go down into nested
  // documents to find it.
  Item& table = doc.Append(richdoc::TableItem(1, 1, doc.styles()));
  table.table->cell(0, 0).document->Append(Picture(FormTag("mode=-1\r\nloginid=4\r\nID=4\r\nfm_w=250\r\n")));

  EXPECT_TRUE(RenumberContentIds(doc, *settings));

  EXPECT_EQ(settings->FORMS_ID, 8);
  EXPECT_EQ(sandbox.root.Read("app/data/Site/forms/8.html"), "<form 4>");
  // The HTML is copied, not moved, because the form this one was copied from still uses id 4.
  EXPECT_TRUE(sandbox.root.Exists("app/data/Site/forms/4.html"));
  const Item& form = doc.item(1).table->cell(0, 0).document->item(0);
  // Only the ID line changes; a login page id of the same number stays.
  EXPECT_EQ(form.tag, FormTag("mode=-1\r\nloginid=4\r\nID=8\r\nfm_w=250\r\n"));
}

TEST_F(ContentIds, HiddenLayersGetTheNextIdTheirUserIdAndTheirContent) {
  sandbox.root.Write("app/data/Site/hiddivs/2.rvf", "layer");
  Document doc;
  doc.Append(Picture("%HIDDENDIV&type=PLUGIN&ImageName=hiddendiv.jpg&ID=2&userid=menu&name=x&%"));

  EXPECT_TRUE(RenumberContentIds(doc, *settings));

  EXPECT_EQ(settings->HIDDENDIV_ID, 4);
  // The layer counter goes from 3 to 4 whatever the old id was. The userid is replaced as well,
  // from menu to hdp_4, while the other fields keep their values and order.
  EXPECT_EQ(doc.item(0).tag, "%HIDDENDIV&type=PLUGIN&ImageName=hiddendiv.jpg&ID=4&userid=hdp_4&name=x&%");
  EXPECT_EQ(sandbox.root.Read("app/data/Site/hiddivs/4.rvf"), "layer");
}

TEST_F(ContentIds, OtherItemsAndFormIdsThatAreNoNumbersStayAsTheyAre) {
  Document doc;
  // Three near misses: a different plugin, a form whose ID is not a number, and a text item that
  // merely begins like a form tag. None may use up an id, so FORMS_ID stays at 7 and the call
  // reports no change.
  doc.Append(Picture("%YOUTUBE&type=PLUGIN&%"));
  doc.Append(Picture(FormTag("ID=../../etc\r\n")));
  Item text = richdoc::TextItem("%VISUALFORMS&");
  doc.Append(text);

  EXPECT_FALSE(RenumberContentIds(doc, *settings));
  EXPECT_EQ(settings->FORMS_ID, 7);
  EXPECT_EQ(doc.item(1).tag, FormTag("ID=../../etc\r\n"));
}

// Builds a two-row table with the given total width. Only the first row gets cell widths, as that
// is the row the tests read back.
Item Block(int width, std::vector<int> cellWidths, std::string tag, const richdoc::SharedStyleSheet& styles) {
  Item item = richdoc::TableItem(2, static_cast<int>(cellWidths.size()), styles);
  item.tag = std::move(tag);
  item.table->bestWidth = width;
  for (size_t i = 0; i < cellWidths.size(); ++i) item.table->cell(0, static_cast<int>(i)).bestWidth = cellWidths[i];
  return item;
}

TEST(FitLayoutBlocks, WideBlocksShrinkToTheEditorAndTheirFirstRowGivesUpTheDifference) {
  Document doc;
  doc.Append(Block(1000, {400, 300, 300}, "%type=div&x=1&", doc.styles()));  // 1000 → 770: 230 = 76 + 76 + 78
  doc.Append(Block(1000, {500, 500}, "%type=table&", doc.styles()));         // no layout block
  doc.Append(Block(760, {380, 380}, "%type=div&", doc.styles()));            // fits already
  doc.Append(
      Block(900, {0, -50, 100}, "%TYPE=DIV&", doc.styles()));  // auto and percent widths stay: 130 = 43 + 43 + 44

  // An editor width of 800 leaves 770 for a block. The excess is divided by the number of cells in
  // whole numbers and the last cell takes the rest: 400, 300 and 300 become 324, 224 and 222. In
  // the fourth block the shares of the auto and percent cells are not passed on, so 100 loses only
  // its own 44 and ends at 56.
  EXPECT_TRUE(FitLayoutBlocksToEditor(doc, 800));

  auto widths = [&](int item) {
    std::vector<int> result{doc.item(item).table->bestWidth};
    for (const auto& cell : doc.item(item).table->rows[0].cells) result.push_back(cell.bestWidth);
    return result;
  };
  EXPECT_EQ(widths(0), (std::vector<int>{770, 324, 224, 222}));
  EXPECT_EQ(widths(1), (std::vector<int>{1000, 500, 500}));
  EXPECT_EQ(widths(2), (std::vector<int>{760, 380, 380}));
  EXPECT_EQ(widths(3), (std::vector<int>{770, 0, -50, 56}));
  // Everything fits after the first run, so a second one must change nothing and say so.
  EXPECT_FALSE(FitLayoutBlocksToEditor(doc, 800));
}

}  // namespace
}  // namespace vlm
