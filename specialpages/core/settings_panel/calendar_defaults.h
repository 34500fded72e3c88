// The look a calendar page starts with: the CAL_COLORS text put in when a
// page has none or one without the calendar body's entry.
#pragma once
#include <string>

namespace vlm::sp_panel {

std::string CalendarDefaultStyle();

}  // namespace vlm::sp_panel
