/*
 * Supplies a calendar page's style text, a run of <tag>value</tag> entries. CalendarStyleOf
 * returns the stored text or falls back to CalendarDefaultStyle, which joins a constant table in
 * its order.
 */
#include "specialpages/core/settings_panel/calendar_defaults.h"

#include <string_view>
#include <utility>

namespace vlm::sp_panel {

std::string CalendarDefaultStyle() {
  // Values are written without escaping, so none may contain a closing tag. Most are CSS
  // declarations, but the last three are bare numbers.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {"main_cal_body", "border: 1px dotted #000000;"},
      {"event_body", "border: 1px dotted #000000;width:100%;"},
      {"day1", "font-size:11px;background: #DCDCDC;color: #000000;text-align:center;"},
      {"day2", "font-size:11px;color: #000000;text-align:center;"},
      {"day3", "font-size:11px;color: #778899;background: #F0FFF0;text-align:center;"},
      {"mday1", "font-size:11px;background: #DCDCDC;color: #000000;text-align:center;"},
      {"mday2", "font-size:11px;color: #000000;text-align:center;"},
      {"mday3", "font-size:11px;color: #778899;background: #F0FFF0;text-align:center;"},
      {"week_st2", "padding:5px;"},
      {"week_st3", ""},
      {"mcurrent_day", "font-size:11px;color: #B22222;background: #DCDCDC;text-align:center;"},
      {"current_day", "font-size:11px;color: #B22222;background: #DCDCDC;text-align:center;"},
      {"main_cal_bg", ""},
      {"header1", "font:11px arial,helvetica;background: #FFFFFF;color: #000000;border: 1px solid #000000;"},
      {"header2", "font-size:11px;text-align: center;background: #FFFFFF;color: #000000;border: 1px solid #000000;"},
      {"month_header1", ""},
      {"month_header2", ""},
      {"description",
       "font: bold 10px/14px Georgia, \"Times New Roman\", Times, serif;color: #000000;background: #C0C0C0;"},
      {"date", "font-size: 10px;color: #000000;"},
      {"details", "font-size: 10px;color: #000000;background: transparent;"},
      {"cal_url", "color: #483D8B;text-decoration:none;"},
      {"month_mode", "font-size:10px;color: #000000;"},
      {"td_spacing", "2"},
      {"td_padding", "3"},
      {"ev_height", "170"},
  };
  std::string text;
  // An entry with an empty value is still written, as "<week_st3></week_st3>"; td_spacing gives
  // "<td_spacing>2</td_spacing>".
  for (const auto& [tag, value] : kEntries)
    text.append("<").append(tag).append(">").append(value).append("</").append(tag).append(">");
  return text;
}

std::string CalendarStyleOf(const std::string& stored) {
  // The opening tag alone decides. A stored text that has it comes back unchanged even if other
  // entries are absent, and nothing is filled in from the defaults; an empty text gets the whole
  // default. The table must keep its main_cal_body entry, or the default text would fail this same
  // test once stored.
  return stored.find("<main_cal_body>") == std::string::npos ? CalendarDefaultStyle() : stored;
}

}  // namespace vlm::sp_panel
