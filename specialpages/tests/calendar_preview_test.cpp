/*
 * Builds the preview of a calendar from a page skeleton and a style sheet template, and reads and
 * sets the CSS of single calendar parts by name. The style fills the macros of both texts, and the
 * editing flag decides whether the places marked for buttons become links or vanish.
 */
#include "specialpages/core/styles/calendar_preview.h"

#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

TEST(CalendarPreview, PartLinksShowOnlyWhileTheLayoutIsEdited) {
  CalendarPreviewInput input;
  // Each pair of buttons comments encloses the macro of one part. Without editing the markers go
  // together with what they enclose.
  input.skeleton =
      "<html><head><meta charset=\"%CHARSET%\"><style>%CSS%</style></head><body><table cellspacing=\"%CELLSPACING%\">"
      "<tr><td class=\"day1\">1<!--buttons-->%day1%<!--/buttons--></td><td class=\"week_st1\">2<!--buttons-->"
      "%week_st1%<!--/buttons--></td></tr></table></body></html>";
  input.styleTemplate = ".day1 {%day1%} .details {%EVENTS_HEIGHT%}";
  input.charsetName = "utf-8";
  Tcalcss style;
  style.day1 = "color:red;";
  style.td_spacing = 3;

  const std::string plain = BuildCalendarPreview(input, style);
  EXPECT_FALSE(Contains(plain, "buttons")) << plain;
  EXPECT_TRUE(Contains(plain, "cellspacing=\"3\"")) << plain;
  EXPECT_TRUE(Contains(plain, "color:red;")) << plain;
  EXPECT_TRUE(Contains(plain, "function dobl(id)")) << plain;

  // The same input is reused with only the flag changed, so any difference comes from it. A link's
  // id is the part's name plus "s", as in day1s, while its action carries the bare name.
  input.editing = true;
  const std::string edited = BuildCalendarPreview(input, style);
  EXPECT_TRUE(Contains(edited,
                       "<a id=\"day1s\" onmousedown=\"dobl('day1s')\" "
                       "href=\"http://vellomar.invalid/this.html?action=day1\""))
      << edited;
  EXPECT_TRUE(Contains(edited, "href=\"http://vellomar.invalid/this.html?action=week_st1&amp;undo\"")) << edited;
}

// Setting a part that has no field is accepted silently and the text is dropped, so reading
// week_st1 back gives an empty string. Only details has a field here and keeps its value.
TEST(CalendarPreview, PartsWithoutAFieldKeepNothing) {
  Tcalcss style;
  SetCalendarPartCss(style, "details", "height:80px;");
  SetCalendarPartCss(style, "week_st1", "color:blue;");
  SetCalendarPartCss(style, "nothing", "color:blue;");
  EXPECT_EQ(GetCalendarPartCss(style, "details"), "height:80px;");
  EXPECT_EQ(style.details, "height:80px;");
  EXPECT_EQ(GetCalendarPartCss(style, "week_st1"), "");
  EXPECT_EQ(GetCalendarPartCss(style, "calendar"), "");
}

}  // namespace
}  // namespace vlm
