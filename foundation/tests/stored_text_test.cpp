// Name/value lines, the password shift and time-stamp names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/encoding/scramble.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "foundation/testing/fakes.h"

namespace vlm {
namespace {

TEST(NameValue, LineValues) {
  const std::string crlf = "Title: Home \r\nkey=1\r\nEmpty=\r\nLast=end";
  EXPECT_EQ(GetLineValue(crlf, "title", ": "), "Home ");  // not trimmed
  EXPECT_EQ(GetLineValue(crlf, "Key", "="), "1");
  // An empty value counts like a missing key, so the default comes back.
  EXPECT_EQ(GetLineValue(crlf, "Empty", "=", "d"), "d");
  EXPECT_EQ(GetLineValue(crlf, "Last", "="), "end");
  EXPECT_EQ(GetLineValue(crlf, "ey", "=", "none"), "none");  // keys start lines
  EXPECT_EQ(GetLineValue("a=1\nb=2\n", "b", "="), "2");
  EXPECT_EQ(GetLineValue("", "a", "="), "");
}

TEST(NameValue, ListValues) {
  std::vector<std::string> list{"Width = 5", "NAME= Anna ", "blank=  ", "name=second"};
  // Names match in any case, the first match wins and the value is trimmed: "NAME= Anna " gives
  // "Anna", and "name=second" is not reached.
  EXPECT_EQ(GetListValue(list, "name"), "Anna");
  EXPECT_EQ(GetListValue(list, "width"), "");  // "Width " is another name
  EXPECT_EQ(GetListValue(list, "blank", "d"), "d");
  EXPECT_EQ(GetListValue(list, "missing", "d"), "d");
  // Only the first "=" splits the line, so the value keeps its own: "B=x=y" gives "x=y".
  EXPECT_EQ(GetTextValue("a=1\r\nB=x=y\n", "b"), "x=y");

  // The first matching entry is replaced whole, with the name spelled as passed; the later
  // duplicate stays. A name not in the list is added at the end.
  SetListValue(list, "Name", "Bo");
  SetListValue(list, "new", "1");
  EXPECT_EQ(list, (std::vector<std::string>{"Width = 5", "Name=Bo", "blank=  ", "name=second", "new=1"}));
}

TEST(Scramble, RoundTripsEveryByteAndKeepsLength) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  // The shift depends on the position: "aa" becomes "hn", 7 up and then 13 up. Dropping the first
  // byte moves the others to a neighbouring position, so they meet the other shift too.
  for (const std::string& s : {all, all.substr(1), std::string(), std::string("secret")}) {
    const std::string scrambled = ScrambleText(s);
    EXPECT_EQ(scrambled.size(), s.size());
    EXPECT_EQ(UnscrambleText(scrambled), s);
  }
  // The stored form must never change, or saved passwords become unreadable.
  EXPECT_EQ(ScrambleText("aa\xFF\xFF"), std::string("hn\x06\x0C"));
}

TEST(TimeStampName, DayCountWithoutPointAndNeverTwice) {
  testing::FakeClock clock(FromDateTime(36526.5));  // 1 Jan 2000, noon
  EXPECT_EQ(MakeTimeStampName("x"), "x365265");
  const std::string second = MakeTimeStampName("x");
  EXPECT_NE(second, "x365265");
  EXPECT_EQ(second.rfind("x36526500000", 0), 0u) << second;  // raised by the last digit only

  std::set<std::string> names;
  // The clock stands still here, so the names can differ only because each is raised past those
  // already given.
  for (int i = 0; i < 50; ++i) names.insert(MakeTimeStampName("x"));
  EXPECT_EQ(names.size(), 50u);
  EXPECT_EQ(names.count("x365265"), 0u);

  // Six hours are a quarter of a day: 36526.5 becomes 36526.75, well past the raised names, so the
  // plain day count is used again.
  clock.now += std::chrono::hours(6);
  EXPECT_EQ(MakeTimeStampName("a,b"), "ab3652675");  // the first "," of the whole text goes
}

}  // namespace
}  // namespace vlm
