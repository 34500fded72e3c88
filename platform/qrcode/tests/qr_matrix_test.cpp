#include <gtest/gtest.h>

#include "platform/qrcode/qr_matrix.h"

namespace vlm {
namespace {

// The finder pattern: a dark 7×7 ring around a light ring around a dark 3×3 core.
bool IsFinderAt(const QrMatrix& m, int left, int top) {
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) {
      const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
      const bool core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
      if (m.At(left + x, top + y) != (ring || core)) return false;
    }
  return true;
}

TEST(QrMatrix, TextsBecomeModulesWithTheirFinderPatterns) {
  const std::optional<QrMatrix> small = EncodeQr("https://example.test/");
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 25);  // version 2 at medium correction
  EXPECT_TRUE(IsFinderAt(*small, 0, 0));
  EXPECT_TRUE(IsFinderAt(*small, small->width - 7, 0));
  EXPECT_TRUE(IsFinderAt(*small, 0, small->width - 7));
  EXPECT_FALSE(IsFinderAt(*small, small->width - 7, small->width - 7));

  const std::optional<QrMatrix> longer = EncodeQr(std::string(300, 'a'));
  ASSERT_TRUE(longer);
  EXPECT_GT(longer->width, small->width);
  EXPECT_FALSE(EncodeQr(""));
  EXPECT_FALSE(EncodeQr(std::string(5000, 'x')));  // more than the largest version holds
}

}  // namespace
}  // namespace vlm
