// Dates and times written by a format picture, as the site's date macros and
// the XML sitemap write them.
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/text/dates/datetime.h"

namespace vlm {

// Format codes: d and dd day, ddd and dddd short and long day name, m and mm
// month (minutes right after an hour code), mmm short and mmmm (or more)
// long month name, yy and yyyy year, h and hh hour, n and nn minute, s and ss
// second, am/pm and a/p (12-hour clock), text in single or double quotes
// literal; any other character stands for itself. Month and day names come
// from the user's LC_TIME locale (English in the C locale).
std::string FormatDateTimeText(std::string_view format, TDateTime value);

}  // namespace vlm
