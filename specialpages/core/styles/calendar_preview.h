// The sample calendar the calendar layout dialog shows: the skeleton page
// with the calendar's style sheet filled from the record, and, while the
// layout is being edited, an edit and a restore link beside every part.
#pragma once
#include <string>
#include <string_view>

#include "specialpages/core/styles/calendar_style.h"

namespace vlm {

struct CalendarPart {
  std::string_view name;        // the sample's CSS class and the link's command
  std::string_view title;       // the edit link's title
  std::string Tcalcss::*field;  // nullptr: shown, but nothing is kept
};

// The part's CSS in the record; "" for a name without a field.
std::string GetCalendarPartCss(const Tcalcss& style, std::string_view part);
// Sets it; a name without a field changes nothing.
void SetCalendarPartCss(Tcalcss& style, std::string_view part, const std::string& css);

struct CalendarPreviewInput {
  std::string skeleton;       // the "[calobject_layouts.ini]" section
  std::string styleTemplate;  // "cal_textstyles.css"
  std::string charsetName;    // the page's HTML charset
  bool editing = false;       // part links shown
};

// The preview page of the record.
std::string BuildCalendarPreview(const CalendarPreviewInput& input, const Tcalcss& style);

}  // namespace vlm
