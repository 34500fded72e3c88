/*
 * Checks MD5Hex against known lower-case digests, including that of empty text.
 */
#include "foundation/core/text/encoding/md5_hex.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

TEST(MD5Hex, GivesTheDigestAsPhpsMd5Does) {
  EXPECT_EQ(MD5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The explicit length keeps the zero byte and the b after it in the hashed text.
  EXPECT_EQ(MD5Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
}

}  // namespace
}  // namespace vlm
