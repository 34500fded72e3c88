// "%DATE(format)%": the present moment from the clock port, written with
// the format codes of FormatDateTimeText; "%DATE()%" gives "dd mmmmm yyyy".
// Both read the clock port, so a test fixes the moment.
#pragma once
#include <string>

namespace vlm {

std::string ExpandDateMacro(const std::string& html);

// The palette's date fields of an ordinary page: "%date%" the build's day
// ("dd mmmmm yyyy"), "%datetime%" the day and the time ("dd mmmmm yyyy
// hh:nn"). Special pages keep them: their scripts fill them per entry.
std::string ExpandDateFields(const std::string& html, int pageType);

}  // namespace vlm
