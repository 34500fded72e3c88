// TDateTime: days since 30 Dec 1899 as a double; the fraction is the local
// time of day. Before that day the fraction is taken away (-1.25 is
// 29 Dec 1899 06:00), as the stored files of the program expect.
#pragma once
#include <chrono>

namespace vlm {

using TDateTime = double;

struct DateTimeParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

TDateTime EncodeDateTime(const DateTimeParts& parts);
DateTimeParts DecodeDateTime(TDateTime value);

// Local-time conversions of a point in time.
TDateTime ToDateTime(std::chrono::system_clock::time_point point);
std::chrono::system_clock::time_point FromDateTime(TDateTime value);

// The clock port's present time as a TDateTime; Today() without the time.
TDateTime NowDateTime();
TDateTime Today();

}  // namespace vlm
