#include "foundation/core/text/dates/date_format.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vlm {
namespace {

TEST(DateFormat, FormatCodes) {
  // Sunday 3 March 2024, 14:05:09 (the C locale gives English names).
  setenv("LC_ALL", "C", 1);  // before the first use, which opens the time locale
  const TDateTime value = EncodeDateTime({2024, 3, 3, 14, 5, 9, 0});
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"yyyy-mm-dd", "2024-03-03"},
      {"d.m.yy", "3.3.24"},
      {"dd mmmmm yyyy", "03 March 2024"},
      {"ddd, mmm d", "Sun, Mar 3"},
      {"dddd", "Sunday"},
      {"hh:nn:ss", "14:05:09"},
      {"h:mm am/pm", "2:05 pm"},
      {"'at' hh \"o'clock\"", "at 14 o'clock"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTimeText(c.format, value), c.expected) << c.format;
}

}  // namespace
}  // namespace vlm
