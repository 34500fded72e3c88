/*
 * Reads a string of opacity:colour entries separated by bars, then writes the kept ones back in
 * plain form.
 */
#include "foundation/core/colours/colour_presets.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

TEST(ColourPresets, WellFormedEntriesAreReadAndMalformedOnesSkipped) {
  // Opacity 101 is refused, and so is 16777216, one past 0xFFFFFF; blanks around 65280 are
  // accepted.
  const std::vector<ColorPreset> presets =
      ParseColorPresets("100:255|80:16711680|junk|x:5|101:5|50:abc|50:-1|50:16777216||0: 65280 |");
  ASSERT_EQ(presets.size(), 3u);
  EXPECT_EQ(presets[0].opacity, "100");
  EXPECT_EQ(presets[0].color, 255u);
  EXPECT_EQ(presets[1].color, 0xFF0000u);
  EXPECT_EQ(presets[2].opacity, "0");
  EXPECT_EQ(presets[2].color, 65280u);
  EXPECT_EQ(FormatColorPresets(presets), "100:255|80:16711680|0:65280|");
  EXPECT_TRUE(ParseColorPresets("").empty());
}

}  // namespace
}  // namespace vlm
