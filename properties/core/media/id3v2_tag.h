// Reads the tag at the start of an audio file, so a play list can show the
// title, artist and album of each file the user adds, and removes it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "properties/core/media/id3_frame_index.h"

namespace vlm::props {

// Status words of a load: an error in the high byte stops parsing, warning
// bits in the low byte do not. Callers treat a status above 254 as no tag.
namespace id3status {
inline constexpr std::uint16_t kRevisionWarning = 0x0010;
inline constexpr std::uint16_t kHeaderFlagsWarning = 0x0080;
inline constexpr std::uint16_t kExtendedFlagsWarning = 0x0040;
inline constexpr std::uint16_t kPaddingWarning = 0x0004;
inline constexpr std::uint16_t kOpenFailed = 0x0100;
inline constexpr std::uint16_t kReadError = 0x0300;
inline constexpr std::uint16_t kOffsetPastEnd = 0x0800;
inline constexpr std::uint16_t kNoTag = 0x1000;
inline constexpr std::uint16_t kUnsupportedVersion = 0x1100;
inline constexpr std::uint16_t kTagLargerThanFile = 0x2000;
inline constexpr std::uint16_t kBadFrameId = 0x2100;
inline constexpr std::uint16_t kMalformed = 0xFE00;
}  // namespace id3status

class Tid3v2tag {
 public:
  // Reads the tag at `offset` of `fileName`; returns the status word.
  std::uint16_t LoadFromFile(const std::string& fileName, std::int64_t offset);
  // Parses a tag held in memory: the header, then at least the tag body.
  std::uint16_t ParseTag(std::string_view bytes);
  // 0 found; 1 no such frame; 2 frame empty; 3 not a text frame id; 4, 5, 8
  // decoding failures; 9 encrypted; 4 also for a frame that does not inflate.
  int GetFrameText(const std::string& frameId, std::string& text);
  // Removes the tag at TagOffset from FileName: the file is written anew
  // without the tag's bytes beside the old one and renamed over it, so a
  // failure half-way leaves the file as it was. 0 removed (also when the
  // file is shorter than TagOffset), 1 file missing or cannot be opened, 2
  // file read-only, 5 input/output error, 16 no tag header at TagOffset, 252
  // no tag loaded, 254 the last load ended with an error.
  int RemoveTag();

  TFrameIndex FrameIndex;
  std::uint8_t Version = 3;
  std::uint8_t Revision = 0;
  int TagSize = 0;
  std::uint8_t HeaderFlags = 0;
  std::uint8_t ExtendedFlags = 0;
  int PaddingSize = 0;
  int ExtendedHeaderSize = 0;
  std::uint32_t Crc = 0;
  std::uint8_t Restrictions = 0;
  std::uint16_t LastStatus = 0;
  std::string FileName;
  std::int64_t TagOffset = 0;
  bool Loaded = true;
  int Progress = 0;
  std::string StatusText;

 private:
  std::uint16_t ParseHeader(std::string_view header);
  std::uint16_t ParseBody(std::string_view body);
  std::uint16_t ParseExtendedHeader(std::string_view body, std::size_t& pos, bool& paddingDeclared);
  std::uint16_t ParseFrames(std::string_view body, std::size_t pos, bool paddingDeclared);
  void Finish(std::uint16_t status);
};

}  // namespace vlm::props
