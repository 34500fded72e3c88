#include "foundation/core/text/search/marker_set.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vlm {
namespace {

TEST(MarkerSet, FindsEachMarkerTheTextHoldsInOnePass) {
  // Markers sharing their first bytes, one inside another, one at the very end.
  const MarkerSet set{"class=\"t1\"", "class=\"topic_", "xm2", "xm3", "%COUNTER(", "COUNTER"};
  struct Case {
    const char* text;
    MarkerSet::Found found;
  };
  const Case cases[] = {
      {"", 0},
      {"x", 0},
      {"<div class=\"topic_bg\">", 0b000010},
      {"<div class=\"t1\"><p class=\"t2\">", 0b000001},
      {"<p>%COUNTER(1)%</p>", 0b110000},
      {"<p>counter COUNTE</p>", 0},
      {"id=\"xm2\" id=\"xm", 0b000100},
      {"id=\"xm4\" xm3", 0b001000},
      {"CLASS=\"T1\"", 0},  // cases as they are
  };
  for (const Case& c : cases) EXPECT_EQ(set.Find(c.text), c.found) << c.text;
  EXPECT_EQ(set.Bit("xm3"), MarkerSet::Found{1} << 3);
  EXPECT_EQ(set.Bit("xm9"), 0u);
}

TEST(MarkerSet, AgreesWithOneSearchPerMarkerOnRandomText) {
  // A small alphabet, so markers overlap and nearly match all the time.
  const std::vector<std::string> markers = {"ab", "aba", "bab", "abcab", "cc", "ca\"b", "\"\"a", "bbbb"};
  const MarkerSet set{markers[0], markers[1], markers[2], markers[3], markers[4], markers[5], markers[6], markers[7]};
  std::mt19937 random(7);
  const std::string alphabet = "abc\"";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    MarkerSet::Found expected = 0;
    for (size_t i = 0; i < markers.size(); ++i)
      if (text.find(markers[i]) != std::string::npos) expected |= MarkerSet::Found{1} << i;
    ASSERT_EQ(set.Find(text), expected) << text;
  }
}

TEST(MarkerSet, RefusesMarkersItCannotTell) {
  EXPECT_THROW(MarkerSet({"a"}), std::invalid_argument);
  EXPECT_THROW(MarkerSet({"ok", ""}), std::invalid_argument);
}

}  // namespace
}  // namespace vlm
