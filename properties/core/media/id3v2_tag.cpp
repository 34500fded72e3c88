/*
 * Loads an ID3v2.3 or 2.4 tag into a frame index, hands out its text frames, and removes the tag
 * from its file. LoadFromFile reads the header and the body it declares; ParseTag checks the
 * header, undoes whole-tag unsynchronisation and passes the body to the extended-header and frame
 * readers. Statuses are combined bit by bit, and a value in the high byte counts as failure.
 * GetFrameText and RemoveTag work on what the last load left behind, so a load must come first.
 */
#include "properties/core/media/id3v2_tag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "foundation/core/files/writing/atomic_file.h"

#include "properties/core/media/id3_text.h"

namespace vlm::props {
namespace {

constexpr std::size_t kHeaderBytes = 10;

unsigned TagByte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

std::uint32_t BigEndian(std::string_view s, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | TagByte(s, at + static_cast<std::size_t>(i));
  return value;
}

// Groups of seven bits, most significant first.
std::uint32_t Syncsafe(std::string_view s, std::size_t at, int count) {
  std::uint32_t value = 0;
  // The bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257. Five groups hold 35 bits, of which the lowest 32
  // are kept.
  for (int i = 0; i < count; ++i) value = value << 7 | (TagByte(s, at + static_cast<std::size_t>(i)) & 0x7F);
  return value;
}

bool IsTagHeader(std::string_view h) {
  // A real header has no 255 as version or revision and no size byte from 128 up; this rules out
  // most chance finds of "ID3".
  if (h.size() < kHeaderBytes || h.substr(0, 3) != "ID3" || TagByte(h, 3) == 255 || TagByte(h, 4) == 255) return false;
  for (std::size_t i = 6; i < 10; ++i)
    if (TagByte(h, i) >= 128) return false;
  return true;
}

// The 2.3 frame flags in the layout 2.4 uses.
void MapVersion3Flags(std::uint8_t status, std::uint8_t format, std::uint8_t& outStatus, std::uint8_t& outFormat) {
  // The three status bits sit one place lower in 2.4, so 0x80 becomes 0x40.
  outStatus = static_cast<std::uint8_t>(status >> 1);
  outFormat = 0;
  // A compressed 2.3 frame brings its inflated size along, so it also gets the flag for a stated
  // data length.
  if (format & 0x80) outFormat |= kFrameCompressed | kFrameDataLength;
  if (format & 0x40) outFormat |= kFrameEncrypted;
  if (format & 0x20) outFormat |= kFrameGrouping;
}

// The additional header bytes the frame's flags announce, in the version's
// order, each taken from the frame's size; false when the frame is too short.
bool ReadFrameExtras(std::string_view body, int version, Id3Frame& frame, std::size_t& at, std::uint32_t& size) {
  struct Extra {
    std::uint8_t bit;
    std::uint32_t bytes;
  };
  static constexpr Extra kVersion3[] = {{kFrameCompressed, 4}, {kFrameEncrypted, 1}, {kFrameGrouping, 1}};
  static constexpr Extra kVersion4[] = {{kFrameGrouping, 1}, {kFrameEncrypted, 1}, {kFrameDataLength, 4}};
  for (const Extra& extra : version == 3 ? kVersion3 : kVersion4) {
    if (!(frame.DataFormatFlags & extra.bit)) continue;
    // Checked before subtracting, as size is unsigned and would wrap around. The caller has made
    // sure that size bytes lie in the body, so the bytes read below exist.
    if (extra.bytes > size) return false;
    const std::string_view bytes = body.substr(at, extra.bytes);
    if (extra.bit == kFrameGrouping)
      frame.GroupId = static_cast<std::uint8_t>(bytes[0]);
    else if (extra.bit == kFrameEncrypted)
      frame.EncryptionMethod = static_cast<std::uint8_t>(bytes[0]);
    else
      frame.DataLength = version == 3 ? BigEndian(bytes, 0, 4) : Syncsafe(bytes, 0, 4);
    at += extra.bytes;
    size -= extra.bytes;
  }
  return true;
}

// The tag's length at the start of `header` (header, body and a 2.4
// footer); 0 when the bytes hold no tag header.
std::int64_t TagLengthAt(std::string_view header) {
  if (!IsTagHeader(header)) return 0;
  const bool footer = TagByte(header, 3) == 4 && (TagByte(header, 5) & 0x10);
  // The stated size covers neither header nor footer: 257 with a footer gives 10 + 257 + 10 = 277.
  return static_cast<std::int64_t>(kHeaderBytes + Syncsafe(header, 6, 4)) + (footer ? kHeaderBytes : 0);
}

// Closes the descriptor when the removal ends, however it ends.
struct Id3FileCloser {
  int fd;
  ~Id3FileCloser() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

std::uint16_t Tid3v2tag::LoadFromFile(const std::string& fileName, std::int64_t offset) {
  std::ifstream in(fileName, std::ios::binary | std::ios::ate);
  if (!in) return LastStatus = id3status::kOpenFailed;
  const std::int64_t fileSize = in.tellg();
  // The file name and offset are remembered only past this check, since RemoveTag later works on
  // them.
  if (offset < 0 || offset >= fileSize) return LastStatus = id3status::kOffsetPastEnd;
  FileName = fileName;
  TagOffset = offset;
  // Only the header and the body it declares are read, never past the file.
  std::string bytes(static_cast<std::size_t>(std::min<std::int64_t>(kHeaderBytes, fileSize - offset)), '\0');
  in.seekg(offset);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (IsTagHeader(bytes)) {
    // A valid header means that ten bytes were there, so wanted is at least 10 and the subtraction
    // below cannot wrap. When the file ends early the text stays shorter than declared, which
    // ParseTag reports.
    const std::int64_t wanted = std::min<std::int64_t>(kHeaderBytes + Syncsafe(bytes, 6, 4), fileSize - offset);
    bytes.resize(static_cast<std::size_t>(wanted));
    in.read(bytes.data() + kHeaderBytes, static_cast<std::streamsize>(bytes.size() - kHeaderBytes));
  }
  if (!in) return LastStatus = id3status::kReadError;
  return ParseTag(bytes);
}

std::uint16_t Tid3v2tag::ParseTag(std::string_view bytes) {
  // Cleared first, so the early returns below leave the tag marked as not loaded.
  Loaded = false;
  Progress = 0;
  StatusText = "Loading tag";
  if (!IsTagHeader(bytes)) return LastStatus = id3status::kNoTag;
  Version = static_cast<std::uint8_t>(bytes[3]);
  Revision = static_cast<std::uint8_t>(bytes[4]);
  if (Version != 3 && Version != 4) return LastStatus = id3status::kUnsupportedVersion;
  std::uint16_t status = Revision ? id3status::kRevisionWarning : 0;
  HeaderFlags = static_cast<std::uint8_t>(bytes[5]);
  // The bits tested are those without a meaning in the version: 2.3 uses the top three, 2.4 the
  // top four.
  if (HeaderFlags & (Version == 3 ? 0x1F : 0x0F)) status |= id3status::kHeaderFlagsWarning;
  TagSize = static_cast<int>(Syncsafe(bytes, 6, 4));
  ExtendedFlags = 0;
  PaddingSize = 0;
  ExtendedHeaderSize = 0;
  Crc = 0;
  Restrictions = 0;
  FrameIndex.Clear();
  if (bytes.size() < kHeaderBytes + static_cast<std::size_t>(TagSize)) {
    status |= id3status::kTagLargerThanFile;
  } else {
    std::string_view body = bytes.substr(kHeaderBytes, static_cast<std::size_t>(TagSize));
    // A whole-tag unsynchronisation is undone before any field is read.
    const std::string plain = (HeaderFlags & 0x80) ? RemoveUnsynchronisation(body) : std::string();
    // The plain copy has to outlive this call, because ParseBody gets a view of it. Frames copy
    // their data, so nothing refers to it afterwards.
    status |= ParseBody((HeaderFlags & 0x80) ? std::string_view(plain) : body);
  }
  LastStatus = status;
  // Set even when the status holds a failure from the body; RemoveTag therefore looks at
  // LastStatus as well.
  Loaded = true;
  Progress = 100;
  StatusText = "Load Complete";
  return status;
}

std::uint16_t Tid3v2tag::ParseBody(std::string_view body) {
  std::size_t pos = 0;
  bool paddingDeclared = false;
  const std::uint16_t status = ParseExtendedHeader(body, pos, paddingDeclared);
  // A failed extended header leaves no reliable start for the frames, so none are read. Mere
  // warnings are carried on into the result.
  if (status & 0xFF00) return status;
  return status | ParseFrames(body, pos, paddingDeclared);
}

std::uint16_t Tid3v2tag::ParseExtendedHeader(std::string_view body, std::size_t& pos, bool& paddingDeclared) {
  if (!(HeaderFlags & 0x40)) return 0;
  std::uint16_t status = 0;
  if (Version == 3) {
    if (body.size() <= 10) return 0;
    ExtendedHeaderSize = static_cast<int>(BigEndian(body, 0, 4));
    // The checksum flag is kept as 0x20, its place in 2.4, so ExtendedFlags reads alike for both
    // versions.
    if (TagByte(body, 4) & 0x80) ExtendedFlags = 0x20;
    if ((TagByte(body, 4) & 0x7F) || TagByte(body, 5)) status |= id3status::kExtendedFlagsWarning;
    PaddingSize = static_cast<int>(BigEndian(body, 6, 4));
    paddingDeclared = true;
    pos = 10;
    // The 2.3 size does not count its own four bytes: a stated 10 means 14 bytes in all, the last
    // four being the checksum.
    if (ExtendedFlags && ExtendedHeaderSize == 10) {
      if (body.size() < 14) return id3status::kMalformed;
      Crc = BigEndian(body, 10, 4);
      pos = 14;
    }
    return status;
  }
  if (body.size() <= 6) return 0;
  const std::uint32_t size = Syncsafe(body, 0, 4);
  // The 2.4 size counts itself, so four size bytes, the flag count and one flag byte make 6 the
  // least possible.
  if (size < 6 || size > body.size() || TagByte(body, 4) == 0) return id3status::kMalformed;
  ExtendedHeaderSize = static_cast<int>(size);
  if (TagByte(body, 4) > 1) status |= id3status::kExtendedFlagsWarning;
  ExtendedFlags = static_cast<std::uint8_t>(body[5]);
  if (ExtendedFlags & 0x8F) status |= id3status::kExtendedFlagsWarning;
  std::size_t at = 6;
  // Each set flag has a length byte followed by that many bytes, in the order of the bits from the
  // top. Flags without a use here are stepped over in the same way. With size 12 and flag 0x20,
  // the length 5 at 6 covers 7 to 11 and ends exactly at 12.
  for (unsigned bit = 0x80; bit >= 0x10; bit >>= 1) {
    if (!(ExtendedFlags & bit)) continue;
    if (at >= size) return id3status::kMalformed;
    const std::size_t length = TagByte(body, at++);
    if (at + length > size) return id3status::kMalformed;
    if (bit == 0x20) {
      if (length < 5) return id3status::kMalformed;
      Crc = Syncsafe(body, at, 5);
    } else if (bit == 0x10 && length > 0) {
      Restrictions = static_cast<std::uint8_t>(body[at]);
    }
    at += length;
  }
  // Frames start after the stated size, even if the flags' data ended before it.
  pos = size;
  return status;
}

std::uint16_t Tid3v2tag::ParseFrames(std::string_view body, std::size_t pos, bool paddingDeclared) {
  std::uint16_t status = 0;
  // Here pos stands on a frame header or on padding. A round that does not leave the loop moves it
  // by at least the ten header bytes, so the loop ends.
  while (pos < body.size()) {
    const std::string_view head = body.substr(pos, kHeaderBytes);
    // Near the end head can be shorter than ten bytes; a few zero bytes left over still count as
    // padding.
    if (head.substr(0, 4) == "MP3e" || head.find_first_not_of('\0') == std::string_view::npos) {
      const int measured = static_cast<int>(body.size() - pos);
      if (Version == 3 && paddingDeclared && PaddingSize != measured) status |= id3status::kPaddingWarning;
      // A size declared by a 2.3 extended header is kept even when it differs from the measured
      // one; the warning above tells of the difference.
      if (Version == 4 || !paddingDeclared) PaddingSize = measured;
      break;
    }
    // At least one byte must follow the header, so a header that ends the body is malformed.
    if (pos + kHeaderBytes >= body.size()) return status | id3status::kMalformed;
    const int index = FrameIndex.AddFrame(std::string(head.substr(0, 4)));
    if (index == 0) return status | id3status::kBadFrameId;
    const std::uint32_t left = static_cast<std::uint32_t>(body.size() - pos - kHeaderBytes);
    std::uint32_t size = Version == 3 ? BigEndian(head, 4, 4) : Syncsafe(head, 4, 4);
    // The frame is in the index already, so a malformed return here or below leaves it as the last
    // entry, without data.
    if (size > left) return status | id3status::kMalformed;
    Id3Frame& frame = FrameIndex.Frame(index);
    // The body starts ten bytes into the tag, so the first frame of a tag without an extended
    // header gets offset 10.
    frame.FrameOffset = static_cast<int>(pos + kHeaderBytes);
    if (Version == 4) {
      frame.DataStatusFlags = static_cast<std::uint8_t>(head[8]);
      frame.DataFormatFlags = static_cast<std::uint8_t>(head[9]);
    } else {
      MapVersion3Flags(static_cast<std::uint8_t>(head[8]), static_cast<std::uint8_t>(head[9]), frame.DataStatusFlags,
                       frame.DataFormatFlags);
    }
    // Copied before any data is changed: the Data flags are cleared as the data becomes plain,
    // while the Frame flags go on showing the stored state.
    frame.FrameStatusFlags = frame.DataStatusFlags;
    frame.FrameFormatFlags = frame.DataFormatFlags;
    std::size_t at = pos + kHeaderBytes;
    if (!ReadFrameExtras(body, Version, frame, at, size)) return status | id3status::kMalformed;
    // A 2.3 frame of stated size 100 with compression and grouping has 4 + 1 extra bytes: header
    // length 15 and 95 bytes of data.
    frame.HeaderLength = static_cast<int>(at - pos);
    frame.Data = std::string(body.substr(at, size));
    pos = at + size;
  }
  return status;
}

int Tid3v2tag::GetFrameText(const std::string& frameId, std::string& text) {
  text.clear();
  // Gives 3 for an id that is no plain text frame, 1 when the tag lacks it, 9 for encrypted, 4
  // when inflating fails and 2 for empty data. Otherwise the result is DecodeText's, whose 4 means
  // a character beyond Latin-1.
  if (frameId.size() != 4 || frameId[0] != 'T' || frameId == "TXXX") return 3;
  int index = 0;
  for (int i = 1; i <= FrameIndex.Count() && !index; ++i)
    if (FrameIndex.Frame(i).FrameId == frameId) index = i;
  if (!index) return 1;
  Id3Frame& frame = FrameIndex.Frame(index);
  // Comes before Inflate, which refuses unsynchronised data. Both change the stored frame, so a
  // later call finds it plain.
  if (frame.DataFormatFlags & kFrameUnsynchronised) FrameIndex.RemoveUnsync(index);
  if (frame.DataFormatFlags & kFrameEncrypted) return 9;
  if ((frame.DataFormatFlags & kFrameCompressed) && FrameIndex.Inflate(index) != 0) return 4;
  if (frame.Data.empty()) return 2;
  std::size_t length = 0;
  // The first data byte names the encoding and the text starts after it. Length 0 reads to the
  // end, and a line break ends the text.
  return DecodeText(frame.Data, 1, false, static_cast<unsigned char>(frame.Data[0]), length, text);
}

int Tid3v2tag::RemoveTag() {
  // Tested before Loaded, so a failed load gives 254 and not 252.
  if (LastStatus > 255) return 254;
  if (!Loaded) return 252;
  Progress = 0;
  StatusText = "Re-positioning audio data";
  struct stat info {};
  if (stat(FileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 1;
  // No write permission bit at all is the read-only mark; it holds for root too.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return 2;
  const Id3FileCloser in{open(FileName.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) return 1;
  const std::int64_t fileSize = info.st_size;
  if (fileSize < TagOffset) return 0;
  std::string header(kHeaderBytes, '\0');
  // The header is read again, because the file may have changed since the load and TagSize leaves
  // out a footer. At the file's end no bytes come back, which leads to 16 below.
  const ssize_t got = pread(in.fd, header.data(), header.size(), TagOffset);
  if (got < 0) return 5;
  header.resize(static_cast<std::size_t>(got));
  // A tag that claims more than the file holds is cut at the file's end, so rest below cannot be
  // negative.
  const std::int64_t tagLength = std::min(TagLengthAt(header), fileSize - TagOffset);
  if (tagLength <= 0) return 16;

  AtomicFileWriter out(FileName);
  // The bytes before the tag come first; the loop then adds those after it.
  if (!out.AppendFromFile(in.fd, 0, static_cast<std::uint64_t>(TagOffset))) return 5;
  constexpr std::int64_t kBlock = 16 * 1024;
  const std::int64_t rest = fileSize - TagOffset - tagLength;
  for (std::int64_t moved = 0; moved < rest; moved += kBlock) {
    const std::int64_t length = std::min(kBlock, rest - moved);
    if (!out.AppendFromFile(in.fd, static_cast<std::uint64_t>(TagOffset + tagLength + moved),
                            static_cast<std::uint64_t>(length)))
      return 5;
    // Multiplied before dividing, so the fraction is not lost: with 40 KiB to move, progress goes
    // 40, 80, 100. When nothing follows the tag the loop does not run, so rest is not zero here.
    Progress = static_cast<int>((moved + length) * 100 / rest);
  }
  // Success is reported only once the commit says the new content was written.
  if (out.Commit() != AtomicWriteResult::kWritten) return 5;
  Progress = 100;
  return 0;
}

}  // namespace vlm::props
