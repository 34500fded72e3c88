#include "foundation/core/text/search/marker_set.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // Up to four blocks of thirty-two places, so block edges fall inside markers.
  for (int round = 0; round < 4000; ++round) {
    std::string text(random() % 140, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    MarkerSet::Found expected = 0;
    for (size_t i = 0; i < markers.size(); ++i)
      if (text.find(markers[i]) != std::string::npos) expected |= MarkerSet::Found{1} << i;
    ASSERT_EQ(set.Find(text), expected) << text;
  }
}

TEST(MarkerSet, AfterAnEditAgreesWithASearchOfTheWholeText) {
  const MarkerSet set{"ab", "aba", "bab", "abcab", "cc", "ca\"b", "\"\"a", "bbbb"};
  // An edit that breaks the only place of a marker, one that makes a marker
  // across its edge, one that leaves a marker elsewhere.
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{"xx abcab yy", "xx abc-ab yy"}, Case{"xx a yy", "xx ab yy"}, Case{"cc x cc", "cc x c-c"}})
    EXPECT_EQ(set.FindAfterEdit(c.before, set.Find(c.before), c.after), set.Find(c.after))
        << c.before << " -> " << c.after;
  // Texts of a few hundred bytes (the shared start and end are compared in
  // blocks), stretches inserted, removed or replaced anywhere.
  std::mt19937 random(5);
  const std::string alphabet = "abc\"";
  const auto randomText = [&](size_t size) {
    std::string text(size, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string before = randomText(random() % 300);
    const size_t at = before.empty() ? 0 : random() % (before.size() + 1);
    std::string after = before;
    after.replace(at, std::min<size_t>(random() % 90, before.size() - at), randomText(random() % 90));
    ASSERT_EQ(set.FindAfterEdit(before, set.Find(before), after), set.Find(after)) << before << " -> " << after;
  }
}

TEST(MarkerSet, RefusesMarkersItCannotTell) {
  EXPECT_THROW(MarkerSet({"a"}), std::invalid_argument);
  EXPECT_THROW(MarkerSet({"ok", ""}), std::invalid_argument);
}

}  // namespace
}  // namespace vlm
