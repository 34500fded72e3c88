/*
 * Holds a tag's frames under indexes from 1 and turns their stored data into plain data in place.
 * Unsynchronisation has to be undone before inflating, and each step clears its flag, so a
 * repeated call reports that there is nothing to do. A failed step leaves the frame as it was.
 */
#include "properties/core/media/id3_frame_index.h"

#include <stdexcept>

#include "foundation/core/archives/zlib_inflate.h"

namespace vlm::props {
namespace {

// No audio tag holds a frame this large; a larger stated size is hostile.
constexpr std::uint32_t kMaxInflatedFrame = 64u << 20;

bool IsIdChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string RemoveUnsynchronisation(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out += bytes[i];
    const bool pairZero = static_cast<unsigned char>(bytes[i]) == 255 && i + 1 < bytes.size() && bytes[i + 1] == 0;
    if (!pairZero) continue;
    // 255, 0, 224 becomes 255, 224, while 255, 0, 65 stays whole. A pair that ends the data loses
    // its zero as well.
    const bool dropIt = i + 2 >= bytes.size() || bytes[i + 2] == 0 || static_cast<unsigned char>(bytes[i + 2]) >= 224;
    if (dropIt) ++i;
  }
  return out;
}

int TFrameIndex::AddFrame(const std::string& id) {
  if (id.size() != 4) return 0;
  Id3Frame frame;
  for (char c : id) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (!IsIdChar(upper)) return 0;
    frame.FrameId += upper;
  }
  // The id is checked in full before this, so a refused id adds nothing. Growing the vector can
  // move the frames: a reference from Frame() must not be used after another AddFrame.
  frames_.push_back(std::move(frame));
  return Count();
}

Id3Frame& TFrameIndex::Frame(int index) {
  if (index < 1 || index > Count()) throw std::out_of_range("Array range out of bounds.");
  return frames_[static_cast<std::size_t>(index - 1)];
}

const Id3Frame& TFrameIndex::Frame(int index) const { return const_cast<TFrameIndex*>(this)->Frame(index); }

void TFrameIndex::SetGroupId(int index, std::uint8_t value) {
  Id3Frame& f = Frame(index);
  if (f.GroupId != value) f.Changed = true;
  f.GroupId = value;
}

int TFrameIndex::RemoveUnsync(int index) {
  Id3Frame& f = Frame(index);
  if (!(f.DataFormatFlags & kFrameUnsynchronised)) return -1;
  f.Data = RemoveUnsynchronisation(f.Data);
  f.DataFormatFlags &= static_cast<std::uint8_t>(~kFrameUnsynchronised);
  f.Changed = true;
  return 0;
}

int TFrameIndex::Inflate(int index) {
  Id3Frame& f = Frame(index);
  // Compression was applied before unsynchronisation, so the extra zero bytes must be gone before
  // the stream can be inflated.
  if (f.DataFormatFlags & kFrameUnsynchronised) return 2;
  if (f.DataFormatFlags & kFrameEncrypted) return 1;
  if (!(f.DataFormatFlags & kFrameCompressed)) return -1;
  if (f.DataLength > kMaxInflatedFrame) return 4;
  // One byte beyond the stated size is allowed, so a longer stream shows up as a mismatch: with
  // 100 stated, 101 bytes give -2, and 60 bytes of an unfinished stream give 4.
  const auto inflated = InflateZlib(f.Data, std::size_t{f.DataLength} + 1);
  if (!inflated) return 4;
  if (!inflated->ended && inflated->bytes.size() <= f.DataLength) return 4;  // cut short
  if (inflated->bytes.size() != f.DataLength) return -2;
  f.DataLength = 0;
  f.Data = inflated->bytes;
  f.DataFormatFlags &= static_cast<std::uint8_t>(~kFrameCompressed);
  f.Changed = true;
  return 0;
}

}  // namespace vlm::props
