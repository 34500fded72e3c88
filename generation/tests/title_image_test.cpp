// Slogan picture settings derived from the site name's.
#include <gtest/gtest.h>

#include "generation/core/styles/title_image.h"

namespace vlm {
namespace {

TEST(SloganSettingsTest, SloganSitsBelowTheNameInASmallFont) {
  EXPECT_EQ(MakeSloganImageSettings("TEXT x\r\nRECTTOP 10\r\nRECTLEFT 4\r\nFONTSIZE 18\r\nANTIAL TRUE\r\n"),
            "TEXT x\r\nRECTTOP 39\r\nRECTLEFT 6\r\nFONTSIZE 10\r\nANTIAL FALSE\r\n");
  const struct {
    int fontSize;
    int top;
  } cases[] = {{10, 13 + 5}, {15, 20 + 5}, {0, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(MakeSloganImageSettings("RECTTOP 0\r\nFONTSIZE " + std::to_string(c.fontSize) + "\r\n"),
              "RECTTOP " + std::to_string(c.top) + "\r\nFONTSIZE 10\r\n")
        << c.fontSize;
  // Lines that are missing stay missing; numbers that are not read as 0.
  EXPECT_EQ(MakeSloganImageSettings("RECTTOP abc\r\nCOLOR 0\r\n"), "RECTTOP 5\r\nCOLOR 0\r\n");
}

}  // namespace
}  // namespace vlm
