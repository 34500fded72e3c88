// Sizing inserted movies from their headers, built byte by byte here.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "editor/core/media/swf_bits.h"
#include "editor/core/media/swf_header.h"

namespace vlm::editor {
namespace {

// The frame rectangle: Nbits then four signed fields, most significant bit first.
std::string Rect(int bits, std::vector<int> fields) {
  std::vector<int> stream;
  // The field width comes first, as five bits.
  for (int i = 4; i >= 0; --i) stream.push_back((bits >> i) & 1);
  // The cast to unsigned makes the shift of a negative field well defined and yields its low
  // `bits` bits in two's complement.
  for (int f : fields)
    for (int i = bits - 1; i >= 0; --i) stream.push_back((static_cast<unsigned>(f) >> i) & 1);
  // Rounded up to whole bytes, the spare bits staying zero: 15-bit fields give 5 + 60 = 65 bits,
  // hence 9 bytes.
  std::string out((stream.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < stream.size(); ++i)
    if (stream[i]) out[i / 8] = static_cast<char>(out[i / 8] | (0x80 >> (i % 8)));
  return out;
}

// Builds an 8-byte header and the body after it. For "CWS" the body alone is deflated; the header
// stays plain. The four length bytes are fixed and do not follow the body's real size.
std::string Movie(const std::string& signature, char version, const std::string& body) {
  std::string packed = body;
  if (signature == "CWS") {
    // compressBound gives the largest size needed; compress then puts the real size into `size`,
    // and the resize cuts the buffer to it.
    uLongf size = compressBound(body.size());
    packed.assign(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()), body.size());
    packed.resize(size);
  }
  return signature + std::string(1, version) + std::string("\x20\0\0\0", 4) + packed;
}

// A body with the rectangle, a frame rate and a frame count after it.
std::string Body(int bits, std::vector<int> fields) { return Rect(bits, fields) + std::string("\0\x18\x01\0", 4); }

TEST(SwfHeader, SignedFieldsAreTwosComplement) {
  const std::string bytes("\xF0\x0F", 2);  // 1111 0000 0000 1111
  EXPECT_EQ(ReadUnsignedBits(bytes, 0, 4), 15u);
  EXPECT_EQ(ReadSignedBits(bytes, 0, 4), -1);
  // Bits 2 to 5 are 1100, which is -4 as a signed 4-bit number.
  EXPECT_EQ(ReadSignedBits(bytes, 2, 4), -4);
  EXPECT_EQ(ReadUnsignedBits(bytes, 12, 4), 15u);
  EXPECT_EQ(ReadUnsignedBits(bytes, 14, 6), 0x30u);  // bits past the end read as zero
}

TEST(SwfHeader, SizesComeFromTheFrameRectangle) {
  struct Row {
    std::string signature;
    std::vector<int> twips;
    int width, height;
  };
  // The fields are left, right, top and bottom in twips, 20 to a pixel: 11000 / 20 = 550, and from
  // -20 to 11000 it is 11020 / 20 = 551. The last row has 19 / 20, which truncates to 0.
  const Row rows[] = {
      {"FWS", {0, 11000, 0, 8000}, 550, 400},   {"CWS", {0, 11000, 0, 8000}, 550, 400},
      {"FWS", {-20, 11000, 0, 8000}, 551, 400}, {"FWS", {0, 11010, 0, 8010}, 550, 400},  // truncated, not rounded
      {"CWS", {-40, -20, 0, 19}, 1, 0},
  };
  vlm::testing::TempFolder folder;
  for (const Row& r : rows) {
    const std::string file = folder.Write("movie.swf", Movie(r.signature, 9, Body(15, r.twips)));
    TSwfHeaderInfo info;
    ReadSwfInfo(file, info);
    EXPECT_EQ(info.ErrorCode, 0);
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.Compressed, r.signature == "CWS");
    EXPECT_EQ(info.Version, 9);
    EXPECT_EQ(info.Width, r.width) << r.twips[0] << " " << r.twips[1];
    EXPECT_EQ(info.Height, r.height);
  }
}

TEST(SwfHeader, OtherFilesAreNotValidAndReadNothing) {
  vlm::testing::TempFolder folder;
  struct Row {
    std::string bytes;
    std::uint8_t error;
    bool valid;
  };
  // In the last row the signature is accepted, so Valid is true, but the bytes after the 8-byte
  // header do not inflate, hence error 255. The cut-off rectangle needs 17 bytes and gets 10.
  const Row rows[] = {
      {"GIF89a" + std::string(20, '\x01'), 0, false},
      {std::string("FWS\x09\0\0\0\0\x01", 9), 0, false},                  // shorter than 10 bytes
      {Movie("FWS", 6, Rect(31, {0, 0, 0, 0}).substr(0, 10)), 0, false},  // rectangle cut off
      {Movie("CWS", 6, Body(15, {0, 11000, 0, 8000})).substr(0, 8) + "\x01\x02garbage", 255, true},
  };
  for (const Row& r : rows) {
    TSwfHeaderInfo info;
    ReadSwfInfo(folder.Write("file.swf", r.bytes), info);
    EXPECT_EQ(info.ErrorCode, r.error);
    EXPECT_EQ(info.Valid, r.valid);
    EXPECT_EQ(info.Width, 0);
    EXPECT_EQ(info.Height, 0);
  }
  TSwfHeaderInfo missing;
  ReadSwfInfo(folder / "none.swf", missing);
  EXPECT_EQ(missing.ErrorCode, 2);
}

TEST(SwfHeader, TheShippedPlainMovieIsNotInflated) {
  vlm::testing::TempFolder folder;
  const std::string body = Body(15, {0, 11000, 0, 8000});
  // The signature claims compression while the body stays plain.
  const std::string movie = "CWS" + Movie("FWS", 8, body).substr(3);
  TSwfHeaderInfo info;
  // This file name makes the reader take the body as it stands, in spite of its "CWS" signature.
  ReadSwfInfo(folder.Write("zivuziriv.swf", movie), info);
  EXPECT_EQ(info.ErrorCode, 0);
  EXPECT_FALSE(info.Compressed);
  EXPECT_EQ(info.Width, 550);
  // The same info object is used again, so the reader must replace the earlier 0 in ErrorCode.
  ReadSwfInfo(folder.Write("other.swf", movie), info);
  EXPECT_EQ(info.ErrorCode, 255);  // any other name is inflated and fails
}

}  // namespace
}  // namespace vlm::editor
