/*
 * Converts between the day count, calendar fields and system clock points. Decoding passes through
 * SplitDateTime, which rejects values out of range and separates day from time; the two civil-date
 * helpers then work in days since 1970, shifted by kEpochOffsetDays. Conversions to and from clock
 * points use the C library's local time zone.
 */
#include "foundation/core/text/dates/datetime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/ports/clock.h"

namespace vlm {
namespace {

constexpr long long kMsPerDay = 86'400'000LL;
// Days from 1970-01-01 to 1899-12-30.
constexpr long long kEpochOffsetDays = 25569;
// Day counts of 0000-01-01 and 9999-12-31, the dates stored files can hold.
constexpr long long kFirstDay = -693959;
constexpr long long kLastDay = 2958465;

// The milliseconds count forward from midnight, also for days before 1899-12-30.
struct DayAndTime {
  long long days;  // since 1899-12-30
  long long ms;    // into the day
};

// The day and the milliseconds into it, rounded to the millisecond; nothing
// for a value outside the years 0 to 9999. Checked before any conversion so
// a huge or non-finite value never reaches an integer cast.
std::optional<DayAndTime> SplitDateTime(TDateTime value) {
  // The limits lie a whole day further out because the time of day extends the count away from
  // zero: -693959.75 is still 0000-01-01, at 18:00.
  if (!std::isfinite(value) || value <= kFirstDay - 1.0 || value >= kLastDay + 1.0) return std::nullopt;
  // Truncating, not flooring, fits the stored form: -1.25 becomes day -1 and 0.25 of a day, 06:00.
  const double whole = std::trunc(value);
  // Rounding makes up for digits lost in stored text: 45352.4270833333 comes to about
  // 36,899,999.997 ms and is read as 10:15:00.000, not 10:14:59.999.
  DayAndTime split{static_cast<long long>(whole),
                   static_cast<long long>(RoundHalfEven(std::fabs(value - whole) * static_cast<double>(kMsPerDay)))};
  if (split.ms >= kMsPerDay) {  // rounding reached midnight
    split.ms -= kMsPerDay;
    split.days += value < 0 ? -1 : 1;
  }
  // Checked again after rounding: 2958465.999999999 passes the first test but rounds to midnight
  // of the day after the last one.
  if (split.days < kFirstDay || split.days > kLastDay) return std::nullopt;
  return split;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  // Integer division truncates toward zero; the 399 makes it round down for the negative year that
  // January of year 0 leads to.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 2024-03-01 has era 5, yoe 24, doy 0 and doe 8766, giving 730485 + 8766 - 719468 = 19783, which
  // is day 45352 after the offset.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil: 19783 gives era 5, doe 8766, yoe 24 and doy 0, and so 2024-03-01.
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

TDateTime EncodeDateTime(const DateTimeParts& p) {
  const long long days = DaysFromCivil(p.year, p.month, p.day) + kEpochOffsetDays;
  const double fraction = ((p.hour * 60.0 + p.minute) * 60.0 + p.second + p.millisecond / 1000.0) / 86400.0;
  // Before day 0 the time is subtracted, so 29 Dec 1899 06:00 becomes -1 - 0.25 = -1.25. The
  // fields are not checked here.
  return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

DateTimeParts DecodeDateTime(TDateTime value) {
  const std::optional<DayAndTime> split = SplitDateTime(value);
  if (!split) throw std::out_of_range("the date-time " + DayCountText(value) + " lies outside the years 0 to 9999");
  DateTimeParts parts;
  CivilFromDays(split->days - kEpochOffsetDays, parts.year, parts.month, parts.day);
  parts.hour = static_cast<int>(split->ms / 3'600'000);
  parts.minute = static_cast<int>(split->ms / 60'000 % 60);
  parts.second = static_cast<int>(split->ms / 1000 % 60);
  parts.millisecond = static_cast<int>(split->ms % 1000);
  return parts;
}

// The same test DecodeDateTime makes, so a value accepted here does not make it throw.
bool IsValidDateTime(TDateTime value) { return SplitDateTime(value).has_value(); }

TDateTime ToDateTime(std::chrono::system_clock::time_point point) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(point.time_since_epoch()).count();
  // Rounds down to the whole second before 1970 as well: -1500 ms becomes second -2, with 500 ms
  // added back below.
  std::time_t seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
  std::tm local{};
  localtime_r(&seconds, &local);
  DateTimeParts parts{local.tm_year + 1900,
                      local.tm_mon + 1,
                      local.tm_mday,
                      local.tm_hour,
                      local.tm_min,
                      local.tm_sec,
                      static_cast<int>(((ms % 1000) + 1000) % 1000)};
  return EncodeDateTime(parts);
}

std::chrono::system_clock::time_point FromDateTime(TDateTime value) {
  const DateTimeParts p = DecodeDateTime(value);
  std::tm local{};
  local.tm_year = p.year - 1900;
  local.tm_mon = p.month - 1;
  local.tm_mday = p.day;
  local.tm_hour = p.hour;
  local.tm_min = p.minute;
  local.tm_sec = p.second;
  // Lets mktime work out whether daylight saving time applies at that local time.
  local.tm_isdst = -1;
  const std::time_t seconds = mktime(&local);
  // mktime counts whole seconds, so the milliseconds are added separately.
  return std::chrono::system_clock::from_time_t(seconds) + std::chrono::milliseconds(p.millisecond);
}

TDateTime NowDateTime() { return ToDateTime(appClock().Now()); }

// Dropping the fraction gives midnight of the same day on either side of day 0.
TDateTime Today() { return std::trunc(NowDateTime()); }

std::string DayCountText(TDateTime value) { return GeneralText(value); }

std::string IsoDateText(TDateTime value) {
  const DateTimeParts parts = DecodeDateTime(value);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", parts.year, parts.month, parts.day);
  return buffer;
}

}  // namespace vlm
