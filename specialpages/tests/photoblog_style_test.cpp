/*
 * Follows a photoblog's style from stored text to finished CSS. Parsing turns tagged text into a
 * style record, making writes the record back in a fixed tag order, and applying fills a
 * template's macros from the record and the page's settings lines. Picture sizes come from those
 * settings, calendar sizes from the record's cell padding.
 */
#include "specialpages/core/styles/photoblog_style.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

constexpr const char* kSizes =
    "%IMGMAINWIDTH%|%IMGMAINHEIGHT%|%HORTHUMBSIZE%|%VERTHUMBSIZE%|%MHORTHUMBSIZE%|%MVERTHUMBSIZE%";

TEST(PhotoblogStyle, EmptyTextKeepsTheFullImageCentred) {
  const Tpblogcss style = ParsePhotoblogStyle("");
  EXPECT_EQ(style.fullimg, "margin: 0 auto;");
  EXPECT_EQ(style.thumbbox, "");
  EXPECT_EQ(style.td_padding, 0);
  // A tag holding just a blank counts as unset, so the default still applies.
  EXPECT_EQ(ParsePhotoblogStyle("<fullimg> </fullimg>").fullimg, "margin: 0 auto;");
}

TEST(PhotoblogStyle, WrittenTextReadsBack) {
  Tpblogcss style;
  style.thumbbox = "border:1px solid red;";
  style.cal_url = "color:blue;";
  style.td_spacing = 1;
  style.td_padding = 3;
  const std::string text = MakePhotoblogStyle(style);
  EXPECT_TRUE(text.starts_with("<thumbbox>border:1px solid red;</thumbbox><thumbwrapper></thumbwrapper>"));
  EXPECT_TRUE(text.ends_with("<td_spacing>1</td_spacing><td_padding>3</td_padding>"));
  EXPECT_EQ(MakePhotoblogStyle(ParsePhotoblogStyle(text)), text);
}

TEST(PhotoblogStyle, PictureSizesFollowThePageSettings) {
  // The bars in the template keep the six results apart, so an empty one stays visible. With
  // thumbnail method 2 the left margin is minus half the width, and halves round to the even
  // number: 121 gives 60.5 and then 60, 123 gives 61.5 and then 62. Cutting off or rounding up
  // would each fail one of these rows.
  struct Case {
    std::string settings, expected;
  } cases[] = {
      {"", "width:600px;|width:600px;|width:120px;|height:120px;||"},
      {"MAX_IMAGE_WIDTH=0\r\nIMAGE_SCALE_METHOD=2\r\n",
       "max-height:100%;|max-height:100%;|width:120px;|height:120px;||"},
      {"IMAGE_SCALE_METHOD=2\r\n", "||width:120px;|height:120px;||"},
      {"THUMB_SCALE_METHOD=2\r\nMAX_THUMB_HEIGHT=90\r\n",
       "width:600px;|width:600px;|margin-left: -60px||width:120px;|height:90px;"},
      {"THUMB_SCALE_METHOD=2\r\nMAX_THUMB_WIDTH=121\r\n",
       "width:600px;|width:600px;|margin-left: -60px||width:121px;|height:120px;"},
      {"THUMB_SCALE_METHOD=2\r\nMAX_THUMB_WIDTH=123\r\n",
       "width:600px;|width:600px;|margin-left: -62px||width:123px;|height:120px;"},
      {"THUMB_SCALE_METHOD=3\r\n", "width:600px;|width:600px;||||"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplyPhotoblogStyle(kSizes, ParsePhotoblogStyle(""), c.settings), c.expected) << c.settings;
}

TEST(PhotoblogStyle, PartsAndCalendarCells) {
  Tpblogcss style;
  style.day1 = "d1;";
  style.day3 = "d3;";
  style.thumbimg = "t;";
  style.fullcontent = "line-height:2;font-size: 12px;background-color:#fff;color: #333;";
  style.td_padding = 3;
  // %day1% is no macro name and stays as text. %fullcontent_text% passes on the font size and
  // colour but drops the line height and background.
  const std::string sheet = ApplyPhotoblogStyle(
      "%day1m%%day1%%day3m%|%thumbimg%%thumbimg%|%fullimg%|%fullcontent_text%|%cal_nav%|"
      "%cell_padding%%cell_width%%cell_height%%table_width%%table_height%",
      style, "");
  // Padding is added once to a 13 by 15 cell: 16 and 18. The table is 7 cells wide and 8 high, 112
  // and 144.
  EXPECT_EQ(sheet, "d1;%day1%d3;|t;t;|margin: 0 auto;|font-size: 12px;color: #333;||3px;16px;18px;112px;144px;");
  style.td_padding = 0;
  EXPECT_EQ(ApplyPhotoblogStyle("%cell_width%%cell_height%%table_width%%table_height%", style, ""),
            "13px;15px;91px;120px;");
}

}  // namespace
}  // namespace vlm
