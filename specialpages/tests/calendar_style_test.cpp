/*
 * Reads a calendar style from tagged text, writes it back as such text and fills the macros of a
 * style sheet with it. Parsing settles the defaults and the older height tag, so writing and
 * filling work only on the finished struct.
 */
#include "specialpages/core/styles/calendar_style.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

TEST(CalendarStyle, EmptyTextGivesDefaultsAndEmptiesEveryMacro) {
  const Tcalcss style = ParseCalendarStyle("");
  EXPECT_EQ(style.td_spacing, 0);
  EXPECT_EQ(style.td_padding_ver, 0);
  EXPECT_EQ(style.ev_height2, -100);
  // The spacing is a bare number and both its occurrences are filled, whereas the padding brings
  // its own unit and semicolon. A height of -100 gives no rule at all.
  const std::string sheet = ApplyCalendarStyle(
      "a{%calendar%}b{%cell_spacing%;%cell_spacing%}c{padding:%cell_padding%}d{%EVENTS_HEIGHT%}e{%day1%%board_time%}",
      style);
  EXPECT_EQ(sheet, "a{}b{0;0}c{padding:0px;}d{}e{}");
}

// A vertical padding of 0 takes over the general one, so 4 and 0 give "4px;", while 3 and 5 give
// "5px 3px;", vertical first. The older ev_height counts from 100: 170 becomes 70. It is used when
// ev_height2 is missing or -1, so 90 gives -10, but an explicit 0 wins over 300. Only a height
// above zero yields a min-height rule.
TEST(CalendarStyle, IntegersAndOlderHeights) {
  struct Case {
    std::string text;
    int padding, paddingVer, height;
    std::string cellPadding, eventsHeight;
  } cases[] = {
      {"<td_padding>4</td_padding><td_padding_ver>0</td_padding_ver>", 4, 4, -100, "4px;", ""},
      {"<TD_PADDING> 3 </TD_PADDING><td_padding_ver>5</td_padding_ver>", 3, 5, -100, "5px 3px;", ""},
      {"<ev_height>170</ev_height>", 0, 0, 70, "0px;", "min-height:70px;"},
      {"<ev_height2>-1</ev_height2><ev_height>90</ev_height>", 0, 0, -10, "0px;", ""},
      {"<ev_height2>0</ev_height2><ev_height>300</ev_height>", 0, 0, 0, "0px;", ""},
  };
  for (const Case& c : cases) {
    const Tcalcss style = ParseCalendarStyle(c.text);
    EXPECT_EQ(style.td_padding, c.padding) << c.text;
    EXPECT_EQ(style.td_padding_ver, c.paddingVer) << c.text;
    EXPECT_EQ(style.ev_height2, c.height) << c.text;
    EXPECT_EQ(ApplyCalendarStyle("%cell_padding%|%EVENTS_HEIGHT%", style), c.cellPadding + "|" + c.eventsHeight)
        << c.text;
  }
}

// The tags are written in a fixed order, and the older ev_height tag is not among them.
TEST(CalendarStyle, WrittenTextReadsBackWithTagsInAnyCase) {
  Tcalcss style;
  style.board_location = "color:red;";
  style.board_time = "font-size:9px;";
  style.day1 = "background:#fff;";
  style.td_spacing = 2;
  style.td_padding = 6;
  style.td_padding_ver = 8;
  style.ev_height2 = 40;
  const std::string text = MakeCalendarStyle(style);
  EXPECT_TRUE(
      text.starts_with("<main_cal_body></main_cal_body><event_body></event_body><day1>background:#fff;</day1>"));
  EXPECT_TRUE(text.ends_with("<td_padding_ver>8</td_padding_ver><ev_height2>40</ev_height2>"));
  EXPECT_EQ(text.find("<ev_height>"), std::string::npos);
  const Tcalcss back = ParseCalendarStyle(text);
  // Comparing the two texts covers every written field at once, without comparing the structs
  // member by member.
  EXPECT_EQ(MakeCalendarStyle(back), text);
  EXPECT_EQ(ParseCalendarStyle("<DAY1> x:1; </Day1>").day1, "x:1;");
}

// The date passes only its font size to %datefont% and keeps its colour, while the details pass
// both font size and colour to %detailsfont% and keep the background.
TEST(CalendarStyle, DateAndDetailsGiveTheirFontAndColourToRulesOfTheirOwn) {
  Tcalcss style;
  style.date = "font-size: 10px;color: #000000;";
  style.details = "font-size: 10px;color: #000000;background: transparent;";
  const std::string sheet = "[%datefont%][%date%][%detailsfont%][%details%]";
  EXPECT_EQ(ApplyCalendarStyle(sheet, style),
            "[font-size: 10px;][color: #000000;][font-size: 10px;color: #000000;][background: transparent;]");
  // A background colour is no text colour: it stays with the details.
  style.details = "background-color: #eeeeee;";
  EXPECT_EQ(ApplyCalendarStyle("[%detailsfont%][%details%]", style), "[][background-color: #eeeeee;]");
}

// The second %day1% stays in the sheet as literal text, so a template has to name each part macro
// once.
TEST(CalendarStyle, PartMacrosFillTheFirstOccurrenceOnly) {
  Tcalcss style;
  style.day1 = "a:1;";
  style.mcurrent_day = "m:1;";
  style.current_day = "c:1;";
  EXPECT_EQ(ApplyCalendarStyle("%day1% %day1% %mcurrday% %currday% %cell_spacing%", style), "a:1; %day1% m:1; c:1; 0");
}

}  // namespace
}  // namespace vlm
