#include "foundation/core/text/dates/timestamp_name.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>

#include "foundation/core/text/dates/datetime.h"

namespace vlm {
namespace {

// The day count as written in the name: 15 significant digits, no point.
std::string DayCountDigits(TDateTime value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  if (const size_t dot = text.find('.'); dot != std::string::npos) text.erase(dot, 1);
  return text;
}

// The smallest change of the value that its 15-digit text shows.
double LastDigitStep(TDateTime value) {
  const double magnitude = std::fabs(value) < 1 ? 1 : std::fabs(value);
  return std::pow(10.0, std::floor(std::log10(magnitude)) - 14);
}

std::set<std::string>& IssuedDayCounts() {
  static std::set<std::string> issued;
  return issued;
}

}  // namespace

std::string MakeTimeStampName(std::string_view prefix) {
  // Names must stay unique when several threads ask at once.
  static std::mutex issuing;
  const std::lock_guard hold(issuing);
  TDateTime now = NowDateTime();
  std::string digits = DayCountDigits(now);
  const double step = LastDigitStep(now);
  while (IssuedDayCounts().count(digits)) {
    now += step;
    digits = DayCountDigits(now);
  }
  IssuedDayCounts().insert(digits);

  std::string name = std::string(prefix) + digits;
  if (const size_t comma = name.find(','); comma != std::string::npos) name.erase(comma, 1);
  return name;
}

}  // namespace vlm
