/*
 * Checks the frame's bytes in both directions without a socket: the exact encoding, a frame
 * arriving byte by byte, and lengths on either side of the limit.
 */
#include "platform/ipc/status_frame.h"

#include <gtest/gtest.h>

namespace vlm::ipc {
namespace {

using State = StatusFrameReader::State;

TEST(StatusFrame, EncodesLengthTextAndNul) {
  // The length 3 counts "ab" and its NUL. The literal is split because "a" and "b" would otherwise
  // be read as more hex digits, and the size 7 keeps the NULs.
  EXPECT_EQ(EncodeStatusFrame("ab"), std::string("\x03\x00\x00\x00"
                                                 "ab\0",
                                                 7));
  // 2006 is 0x07D6, lowest byte first.
  EXPECT_EQ(EncodeReply(kStatusReply), std::string("\xD6\x07\x00\x00", 4));
  EXPECT_EQ(DecodeReply(EncodeReply(kStatusReply)), 2006);
  EXPECT_EQ(DecodeReply("\x01\x02"), -1);
}

TEST(StatusFrame, ReadsAFrameInPiecesAndStopsAtItsNul) {
  const std::string frame = EncodeStatusFrame(std::string("<caption>x\0ignored", 18));
  StatusFrameReader reader;
  // The 18 characters and a NUL make 19 bytes after the 4 of the length. The inner NUL does not
  // end the frame early; only the 23rd byte completes it.
  for (std::size_t i = 0; i + 1 < frame.size(); ++i) ASSERT_EQ(reader.Feed(frame.substr(i, 1)), State::kNeedMore);
  EXPECT_EQ(reader.Feed(frame.substr(frame.size() - 1)), State::kComplete);
  EXPECT_EQ(reader.Text(), "<caption>x");
  EXPECT_EQ(reader.Feed("more"), State::kComplete);
}

TEST(StatusFrame, RefusesEmptyAndOversizedFrames) {
  struct Case {
    const char* name;
    std::uint32_t length;
    State expected;
  };
  const Case cases[] = {
      {"zero length", 0, State::kInvalid},
      {"at the limit", kMaxStatusFrame, State::kNeedMore},
      {"one past the limit", kMaxStatusFrame + 1, State::kInvalid},
      {"four gigabytes", 0xFFFFFFFFu, State::kInvalid},
  };
  // Only the 4 length bytes are fed, so a bad length must be refused before any text arrives.
  for (const Case& c : cases) {
    std::string header(4, '\0');
    for (int i = 0; i < 4; ++i) header[i] = static_cast<char>((c.length >> (8 * i)) & 0xFF);
    StatusFrameReader reader;
    EXPECT_EQ(reader.Feed(header), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace vlm::ipc
