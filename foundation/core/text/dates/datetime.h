// TDateTime: days since 30 Dec 1899 as a double; the fraction is the local
// time of day. Before that day the fraction is taken away (-1.25 is
// 29 Dec 1899 06:00), as the stored files of the program expect.
#pragma once
#include <chrono>
#include <string>

namespace vlm {

using TDateTime = double;

struct DateTimeParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

TDateTime EncodeDateTime(const DateTimeParts& parts);
// Throws std::out_of_range for a value that is no moment of the years 1 to
// 9999 (not finite, or too far from 1899), which stored files cannot hold.
DateTimeParts DecodeDateTime(TDateTime value);
// True for a finite value that falls within the years 0 to 9999.
bool IsValidDateTime(TDateTime value);

// Local-time conversions of a point in time.
TDateTime ToDateTime(std::chrono::system_clock::time_point point);
std::chrono::system_clock::time_point FromDateTime(TDateTime value);

// The clock port's present time as a TDateTime; Today() without the time.
TDateTime NowDateTime();
TDateTime Today();

// The day count as plain decimal text with "." whatever the locale, at most
// 15 significant digits ("45352.4270833333"). Stored time stamps that are
// compared as text come from here, so equal moments give equal texts.
std::string DayCountText(TDateTime value);
// The date part as "YYYY-MM-DD".
std::string IsoDateText(TDateTime value);

}  // namespace vlm
