// The look of a calendar page: one CSS text per visible part of the month
// grid, the event list and the event board, and the grid's spacing, stored
// as the page setting CAL_COLORS (entries "<tag>value</tag>", one per field)
// and poured into the calendar's style sheet template.
#pragma once
#include <string>

namespace vlm {

struct Tcalcss {
  int td_spacing = 0;      // between the grid's cells, in pixels
  int td_padding = 0;      // horizontal cell padding
  int td_padding_ver = 0;  // vertical cell padding
  int ev_height2 = 0;      // minimum height of the event details; 0 or less: none
  // CSS declarations without selector or braces; "" for none of its own.
  std::string main_cal_body, event_body, day1, day2, day3, mday1, mday2, mday3, week_st2, week_st3, current_day,
      mcurrent_day, main_cal_bg, cal_nav, header1, header2, month_header1, month_header2, description, date, details,
      cal_url, month_mode, iconsColor, iconsLargeColors, board, board_event, board_desc, board_date, board_time,
      board_location, board_details, board_dateblock, board_dateblock_month, board_dateblock_day;
};

// Never fails: a missing or empty entry gives the field's default. An older
// text with a total height "ev_height" and no "ev_height2" gives that height
// less 100, and no height at all gives -100.
Tcalcss ParseCalendarStyle(const std::string& text);
// Every field as an entry under its tag, integers in decimal.
std::string MakeCalendarStyle(const Tcalcss& style);
// The template ("cal_textstyles.css") with its part macros filled.
std::string ApplyCalendarStyle(const std::string& templateText, const Tcalcss& style);

}  // namespace vlm
