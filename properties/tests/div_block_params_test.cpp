// Div box parameter texts: stored tags, presets, older and cut-short texts
// read with their defaults and rebuilt in the written order, unchanged
// texts rebuilt to the same bytes, column blocks, and the column widths
// shared out when the box's width changes.
#include "properties/core/blocks/div_block_params.h"

#include <gtest/gtest.h>

#include "document/core/item_tag.h"

namespace vlm::props {
namespace {

using Options = DivBlockParams::BuildOptions;

// Takes the built parameters through both wrapping steps, so that the tests compare the text in
// the form in which it is stored.
std::string StoredTag(const DivBlockParams& params, const Options& options = {}) {
  return richdoc::ParamsToItemTag(DivBlockTag(params.Build(options)));
}

TEST(BlockParams, TextsReadWithDefaultsAndRebuildToTheSameBytes) {
  struct Case {
    const char* name;
    const char* text;
    const char* key;
    const char* expected;
  };
  // Each row names one key and the value it must have after reading, written or default. The
  // cut-short text shows that a last value without its "&" is taken as far as it goes, and the
  // last row that a key must match whole: xretr_acolor does not set retr_acolor, which keeps its
  // default.
  const Case cases[] = {
      {"new block", "%type=div&overflowx=visible&paddingcss=padding:10px;&&", "paddingcss", "padding:10px;"},
      {"defaults", "%type=div&overflowx=visible&&", "retr_min", "40"},
      {"shipped preset",
       "&div_width=100%&div_height=&bg_color=F4F6F8&backgroundcss=background-"
       "color:#F4F6F8;&col_count=1&float=0&"
       "opa=FALSE&opa_value=100&headcolor=&headimage=&head_ima=&active_pattern="
       "&before_css=&after_css=",
       "bg_color", "F4F6F8"},
      {"cut short", "%type=div&overflowx=vis", "overflowx", "vis"},
      {"no sections", "%type=div", "position", "static"},
      {"blanks", "%type=div&box_shadow=0px%200px%203px%20#000;&&", "box_shadow", "0px 0px 3px #000;"},
      {"arrow colour only as &key", "%type=div&xretr_acolor=ff0000&&", "retr_acolor", "242424"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DivBlockParams read = DivBlockParams::Read(c.text);
    EXPECT_EQ(read.Get(c.key), c.expected);
    // Once written, the text reads and writes again to the same bytes (the
    // sizes travel in the text, as a table's are the table's own).
    const Options preset{.forTable = false};
    // The first writing may differ from the source text, which can lack keys or have them in
    // another order. Only from here on must the bytes stay the same.
    const std::string once = StoredTag(read, preset);
    EXPECT_EQ(StoredTag(DivBlockParams::Read(once), preset), once);
    // These keys are written even when the source text never had them.
    for (const char* always : {"&bordercss=", "&retr=", "&mrq_duration=", "&h_event_arrow=", "&footer_css="})
      EXPECT_NE(once.find(always), std::string::npos) << always;
  }
}

TEST(BlockParams, KeysAreWrittenByTheirRules) {
  DivBlockParams params = DivBlockParams::Read("%type=div&&");
  params.Set("float", "left");
  params.tagParams = "&id=box1&class=note";
  params.Set("opa_value", "40");
  params.Set("div_width", "");
  std::string text = params.Build({});
  // Searching backwards from position 0 can match only at the very start, so this pins the first
  // keys. The empty width is written as auto, and no height key follows it.
  EXPECT_EQ(text.rfind("type=div&div_width=auto&active_pattern=", 0), 0u) << text;
  // The tag's own parameters go in as they are, right behind float, and need no closing "&" of
  // their own.
  EXPECT_NE(text.find("&float=left&id=box1&class=note&headcolor="), std::string::npos);
  // Only opa_value was set, to 40, yet opa comes out as TRUE beside it.
  EXPECT_NE(text.find("&pc_on=&gp=100&opa=TRUE&opa_value=40&h_event="), std::string::npos);
  EXPECT_EQ(text.find("border_radius"), std::string::npos) << "empty optional keys are left out";
  EXPECT_EQ(text.find("&background="), std::string::npos);

  params.Set("background", "my pic.png");
  params.Set("head_ima", "div_t3_header.png");
  params.Set("div_width", "300");
  params.Set("div_height", "120");
  // Each column's text is a complete block with its own <c_n> and <end> marks.
  params.columns = {"<c_1>&s1_div_width=100&<end>", "<c_2>&s2_div_width=200&<end>"};
  text = params.Build({.forTable = false, .withColCount = true});
  // Now that it has a value, the optional background key appears, behind the sizes. Its blank and
  // its dot are encoded, unlike the dot in head_ima below.
  EXPECT_NE(text.find("type=div&div_width=300&div_height=120&background=my%"
                      "20pic%2Epng&background-repeat="),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("&head_ima_h=&head_ima_w=&head_ima=div_t3_header.png&headimage="), std::string::npos);
  // The count is taken from the two blocks in columns; no key was set for it.
  EXPECT_NE(text.find("&opa_value=40&col_count=2&"), std::string::npos);
  // The blocks come after the box's last key, joined with nothing between them.
  EXPECT_NE(text.find("&footer_css=&<c_1>&s1_div_width=100&<end><c_2>"), std::string::npos);

  // Column blocks never answer for the box.
  const DivBlockParams reread = DivBlockParams::Read("%type=div&float=right&&<c_1>&float=left&s1_div_width=5&<end>");
  // The column's float=left stands later in the text but must not replace the box's own value.
  EXPECT_EQ(reread.Get("float"), "right");
  ASSERT_EQ(reread.columns.size(), 1u);
  EXPECT_EQ(DivColumnValue(reread.columns[0], "s1_div_width"), "5");
}

TEST(BlockParams, ColumnBlocks) {
  // Arguments are the column number, width and height. A width of -50 is written as 50, and a
  // height of 0 writes no key.
  EXPECT_EQ(DefaultDivColumnBlock(2, -50, 0), "<c_2>&s2_div_width=50&<end>");
  EXPECT_EQ(DefaultDivColumnBlock(3, 120, 40), "<c_3>&s3_div_width=120&s3_div_height=40<end>");
  // A key that exists is changed in place and its neighbours keep their order; a missing one is
  // added just before <end>.
  EXPECT_EQ(SetDivColumnValue("<c_2>&s2_div_width=50&bordercss=x&<end>", "s2_div_width", "70"),
            "<c_2>&s2_div_width=70&bordercss=x&<end>");
  EXPECT_EQ(SetDivColumnValue("<c_2>&s2_div_width=50&<end>", "s2_id", "c"), "<c_2>&s2_div_width=50&s2_id=c&<end>");
  // Cleaning a column's CSS keeps its other declarations and keys.
  EXPECT_EQ(WithoutColumnLooks("<c_1>&s1_div_width=50&bordercss=border:1px solid #000;border-radius:4px;&"
                               "backgroundcss=background:#fff;color:red;&<end>"),
            "<c_1>&s1_div_width=50&bordercss=&backgroundcss=color:red;&<end>");
}

// The difference between the new width and the sum of the columns is shared out. From 600 to 700
// each of two columns gains 50. From 300 to 310 each of three gains 3 and the last takes the odd
// pixel, 104.
TEST(DivColumns, WidthsFollowTheBoxWidth) {
  struct Case {
    std::vector<int> widths;
    int width;
    std::optional<std::vector<int>> expected;
  };
  const Case cases[] = {
      {{300, 300}, 700, std::vector<int>{350, 350}},
      {{12, 300}, 292, std::vector<int>{12, 280}},
      {{100, 100, 100}, 310, std::vector<int>{103, 103, 104}},
      {{9, 9}, 10, std::nullopt},  // every column at the narrowest
      {{200}, 200, std::vector<int>{200}},
  };
  // An empty optional means that no sharing was possible, which a caller must tell apart from a
  // list of unchanged widths, as in the last row.
  for (const Case& c : cases) EXPECT_EQ(RedistributeColumnWidths(c.widths, c.width), c.expected) << c.width;
  // The unit is ignored, and the second argument is the answer for text that holds no number.
  EXPECT_EQ(DivPixels("300px", 0), 300);
  EXPECT_EQ(DivPixels("abc", 7), 7);
}

}  // namespace
}  // namespace vlm::props
