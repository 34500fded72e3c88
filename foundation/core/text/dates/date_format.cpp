/*
 * Writes a date by walking the format picture once from left to right. At each position it tries
 * quoted text first, then the am/pm markers, then a run of one repeated letter, whose length picks
 * the form. The numbers come from a single DecodeDateTime call, which throws for a value out of
 * range, and the names from a time locale opened on first use.
 */
#include "foundation/core/text/dates/date_format.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdio>

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

// The user's time locale, opened once for the run.
locale_t TimeLocale() {
  static locale_t locale = [] {
    locale_t opened = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    // newlocale fails when the environment names a locale that is not installed; the C locale then
    // supplies English names.
    return opened ? opened : newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return locale;
}

std::string LocaleText(nl_item item) {
  const char* text = TimeLocale() ? nl_langinfo_l(item, TimeLocale()) : nullptr;
  return text ? text : "";
}

// Day of the week, 0 for Sunday (30 Dec 1899 was a Saturday).
int WeekDay(TDateTime value) {
  const long long days = static_cast<long long>(value < 0 ? value - 1 : value);
  // Day 45352 (1 March 2024) gives 45358 % 7 = 5, a Friday. The second + 7 keeps the result within
  // 0 to 6, as it is added to ABDAY_1 or DAY_1.
  return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

// The width is a minimum: 7 in width 2 gives "07", while 12 in width 1 stays "12".
std::string Number(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

size_t RunLength(std::string_view format, size_t at) {
  size_t end = at;
  while (end < format.size() && AsciiLowerChar(format[end]) == AsciiLowerChar(format[at])) ++end;
  return end - at;
}

bool HasAmPm(std::string_view format) {
  // The whole picture is searched before the walk, because the hour code usually stands before its
  // marker.
  const std::string lower = LowerAscii(format);
  return lower.find("am/pm") != std::string::npos || lower.find("a/p") != std::string::npos;
}

}  // namespace

std::string FormatDateTimeText(std::string_view format, TDateTime value) {
  const DateTimeParts parts = DecodeDateTime(value);
  const bool twelveHours = HasAmPm(format);
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const int hour = twelveHours ? (parts.hour % 12 == 0 ? 12 : parts.hour % 12) : parts.hour;
  std::string out;
  bool afterHour = false;
  for (size_t at = 0; at < format.size();) {
    const char c = AsciiLowerChar(format[at]);
    if (format[at] == '"' || format[at] == '\'') {
      const size_t close = format.find(format[at], at + 1);
      // A quote left open takes the rest of the picture as literal text.
      const size_t end = close == std::string_view::npos ? format.size() : close;
      out.append(format.substr(at + 1, end - at - 1));
      at = end == format.size() ? end : end + 1;
      continue;
    }
    // Tested before the runs, since the "m" of the marker would otherwise be read as a month. The
    // case of its first letter decides the case of the output.
    if (c == 'a' && LowerAscii(format.substr(at, 5)) == "am/pm") {
      const bool upper = format[at] == 'A';
      out += parts.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
      at += 5;
      continue;
    }
    if (c == 'a' && LowerAscii(format.substr(at, 3)) == "a/p") {
      const bool upper = format[at] == 'A';
      out += parts.hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p");
      at += 3;
      continue;
    }
    const size_t run = RunLength(format, at);
    switch (c) {
      case 'd':
        if (run <= 2)
          out += Number(parts.day, static_cast<int>(run));
        else
          out += LocaleText(static_cast<nl_item>((run == 3 ? ABDAY_1 : DAY_1) + WeekDay(value)));
        break;
      case 'm':
        // In "hh:mm" the run is minutes, in "mm/dd" the month; three or more letters mean the
        // month name even after an hour.
        if (afterHour && run <= 2)
          out += Number(parts.minute, static_cast<int>(run));
        else if (run <= 2)
          out += Number(parts.month, static_cast<int>(run));
        else
          out += LocaleText(static_cast<nl_item>((run == 3 ? ABMON_1 : MON_1) + parts.month - 1));
        break;
      case 'y': out += run <= 2 ? Number(parts.year % 100, 2) : Number(parts.year, 4); break;
      case 'h': out += Number(hour, run >= 2 ? 2 : 1); break;
      case 'n': out += Number(parts.minute, run >= 2 ? 2 : 1); break;
      case 's': out += Number(parts.second, run >= 2 ? 2 : 1); break;
      default: out.append(format.substr(at, run)); break;
    }
    // Spaces and colons leave the flag alone, so "h : mm" still means minutes. Another code or
    // character resets it: in "hh:nn mm" the last run is the month.
    if (c != ' ' && c != ':') afterHour = c == 'h';
    at += run;
  }
  return out;
}

}  // namespace vlm
