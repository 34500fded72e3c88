// The frames of one audio tag, counted from 1 as the play-list editor uses
// them, with the two steps that turn stored frame data back into plain data.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

// Flag bits, in one layout for both tag versions.
inline constexpr std::uint8_t kFrameGrouping = 0x40;
inline constexpr std::uint8_t kFrameCompressed = 0x08;
inline constexpr std::uint8_t kFrameEncrypted = 0x04;
inline constexpr std::uint8_t kFrameUnsynchronised = 0x02;
inline constexpr std::uint8_t kFrameDataLength = 0x01;

struct Id3Frame {
  bool Changed = true;
  int FrameOffset = 0;   // of the frame header from the start of the tag
  int HeaderLength = 0;  // 10 plus the additional header bytes
  std::string FrameId;
  std::uint8_t FrameStatusFlags = 0;
  std::uint8_t FrameFormatFlags = 0;
  std::uint8_t DataStatusFlags = 0;  // the state of Data
  std::uint8_t DataFormatFlags = 0;
  std::uint32_t DataLength = 0;  // inflated size or data-length indicator
  std::uint8_t EncryptionMethod = 0;
  std::uint8_t GroupId = 0;
  std::string Data;
};

class TFrameIndex {
 public:
  // The new frame's index, or 0 unless `id` is four letters A-Z or digits
  // (lower case is raised).
  int AddFrame(const std::string& id);
  void Clear() { frames_.clear(); }
  int Count() const { return static_cast<int>(frames_.size()); }
  // Throws std::out_of_range "Array range out of bounds." for 0 or past Count().
  Id3Frame& Frame(int index);
  const Id3Frame& Frame(int index) const;

  void SetGroupId(int index, std::uint8_t value);

  // Undoes the frame's unsynchronisation: 0 done, -1 not unsynchronised.
  int RemoveUnsync(int index);
  // Inflates a compressed frame: 0 done, -1 not compressed, 1 encrypted,
  // 2 still unsynchronised, -2 inflated size differs (data kept), 4 corrupt.
  int Inflate(int index);

 private:
  std::vector<Id3Frame> frames_;
};

// Drops the zero byte of each 255, 0 pair whose next byte is 0 or at least 224.
std::string RemoveUnsynchronisation(std::string_view bytes);

}  // namespace vlm::props
