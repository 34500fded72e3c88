// The look a calendar page starts with: the CAL_COLORS text put in when a
// page has none or one without the calendar body's entry.
#pragma once
#include <string>

namespace vlm::sp_panel {

std::string CalendarDefaultStyle();
// The stored CAL_COLORS text, or the default look when it lacks the calendar body.
std::string CalendarStyleOf(const std::string& stored);

}  // namespace vlm::sp_panel
