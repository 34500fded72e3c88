// Reading audio tags built byte by byte here: text frames in every encoding,
// unsynchronised and compressed frames, and damaged tags that must fail
// cleanly; and removing a tag from its file.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/testing/temp_folder.h"
#include "properties/core/media/id3v2_tag.h"

namespace vlm::props {
namespace {

// Spreads the number over four bytes of seven bits each, highest group first, so the top bit of
// each byte stays clear. For example 257 becomes 0, 0, 2, 1. Bits above the 28th are dropped,
// which the short tags built here don't reach.
std::string Syncsafe(std::uint32_t n) {
  return {static_cast<char>(n >> 21 & 0x7F), static_cast<char>(n >> 14 & 0x7F), static_cast<char>(n >> 7 & 0x7F),
          static_cast<char>(n & 0x7F)};
}
// Uses all eight bits of each byte, so 257 becomes 0, 0, 1, 1. Below 128 the result equals that of
// Syncsafe; the two part from 128 on.
std::string BigEndian(std::uint32_t n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}
// Builds the ten-byte header and appends the body. The size field counts the body alone, without
// these ten bytes, so a test that wants a cut tag shortens the finished string. The leading
// std::string matters: it makes each following char an appended byte and not integer arithmetic.
std::string Tag(char version, char flags, const std::string& body) {
  return std::string("ID3") + version + '\0' + flags + Syncsafe(static_cast<std::uint32_t>(body.size())) + body;
}
// Puts a ten-byte frame header before the data: id, size, a zero status byte and the format byte.
// Version 3 stores a plain size, version 4 a syncsafe one. The size counts all of the data, so
// extra fields that a format bit calls for, such as an inflated size, must be put in front of the
// data by the caller.
std::string Frame(char version, const std::string& id, const std::string& data, char format = 0) {
  const auto size = static_cast<std::uint32_t>(data.size());
  return id + (version == 3 ? BigEndian(size) : Syncsafe(size)) + '\0' + format + data;
}
// Takes ints so that values such as 0xFF need no cast in the tables, and appends byte by byte so
// that zeros stay in the string.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// The first data byte names the encoding: 0 Latin-1, 1 UTF-16 with a byte-order mark, 2 big-endian
// UTF-16, 3 UTF-8. The text comes back as Latin-1 whatever the source was.
TEST(Id3v2Tag, ReadsTextFramesInEveryEncoding) {
  struct Row {
    char version;
    std::string data;
    int result;
    std::string text;
  };
  // Literals holding a zero are given with their length, since a plain conversion would stop
  // there. The expected text also fixes what a partial read leaves: a character beyond Latin-1
  // gives 4 and keeps the characters before it, while 5 and 8 give an empty text. A zero or a line
  // break ends the text without an error.
  const Row rows[] = {
      {3, std::string("\0Blue Train", 11), 0, "Blue Train"},
      {3, std::string("\0Blue\0Train", 11), 0, "Blue"},
      {4, Bytes({1, 0xFF, 0xFE, 'A', 0, 0xE9, 0}), 0, "A\xE9"},
      {4, Bytes({1, 0xFE, 0xFF, 0, 'A', 0, 'b'}), 0, "Ab"},
      {4, Bytes({1, 0xFF, 0xFE, 'A', 0, 0x3A, 0x04, 'B', 0}), 4, "A"},  // beyond Latin-1
      {4, Bytes({1, 'A', 0}), 8, ""},                                   // no byte-order mark
      {4, Bytes({2, 0, 'O', 0, 'k'}), 0, "Ok"},
      {4, Bytes({3, 'C', 'a', 'f', 0xC3, 0xA9}), 0, "Caf\xE9"},
      {4, Bytes({3, 'C', 0xC3}), 8, ""},               // sequence cut by the data's end
      {4, Bytes({3, 'C', 0xE2, 0x82, 0xAC}), 4, "C"},  // beyond Latin-1
      {3, Bytes({0, 'A', 1, 'B'}), 8, ""},             // control character
      {3, Bytes({0, 'A', '\n', 'B'}), 0, "A"},
      {3, Bytes({7, 'A'}), 5, ""},
  };
  for (const Row& r : rows) {
    Tid3v2tag tag;
    // The twenty zeros after the frame must be taken as padding and not as a frame with a bad id,
    // hence both the status 0 here and the PaddingSize below.
    ASSERT_EQ(tag.ParseTag(Tag(r.version, 0, Frame(r.version, "TIT2", r.data) + std::string(20, '\0'))), 0);
    // Starts from a non-empty string, so a failing read that left its output alone would show up
    // as "old".
    std::string text = "old";
    EXPECT_EQ(tag.GetFrameText("TIT2", text), r.result) << r.data;
    EXPECT_EQ(text, r.text) << r.data;
    EXPECT_EQ(tag.PaddingSize, 20);
  }
}

TEST(Id3v2Tag, FrameLookupFailures) {
  Tid3v2tag tag;
  // Four frames that each meet a different answer: readable, empty, a user-defined text frame, and
  // one whose format bit 0x40 marks it encrypted, with the method number as its first data byte.
  const std::string frames = Frame(3, "TPE1", std::string("\0Artist", 7)) + Frame(3, "TALB", "") +
                             Frame(3, "TXXX", std::string("\0x", 2)) + Frame(3, "TIT2", "\x01\0A", '\x40');
  ASSERT_EQ(tag.ParseTag(Tag(3, 0, frames)), 0);
  EXPECT_EQ(tag.FrameIndex.Count(), 4);
  struct Row {
    std::string id;
    int result;
  };
  // APIC isn't in the tag and still gives 3, not the 1 of the absent TCOM, so the id is judged
  // before the frames are searched. A present but empty frame gives 2, an encrypted one 9.
  for (const Row& r : {Row{"TPE1", 0}, Row{"TXXX", 3}, Row{"APIC", 3}, Row{"TPE", 3}, Row{"TCOM", 1}, Row{"TALB", 2},
                       Row{"TIT2", 9}}) {
    std::string text;
    EXPECT_EQ(tag.GetFrameText(r.id, text), r.result) << r.id;
  }
  EXPECT_EQ(tag.FrameIndex.Frame(4).EncryptionMethod, 1);
  // Frames are numbered from 1 and their offsets count from the start of the tag: 10 bytes of tag
  // header, then the first frame with 10 bytes of header and 7 of data, so the second starts at
  // 27.
  EXPECT_EQ(tag.FrameIndex.Frame(2).FrameOffset, 10 + 17);
}

TEST(Id3v2Tag, UndoesUnsynchronisationOfFramesAndWholeTags) {
  Tid3v2tag frameLevel;
  // 255, 0, 224 reads as 255, 224; 255, 0, 65 keeps its zero.
  ASSERT_EQ(frameLevel.ParseTag(Tag(4, 0, Frame(4, "TIT2", Bytes({0, 'x', 0xFF, 0, 0xE0, 0xFF, 0, 'A'}), 0x02))), 0);
  // A reference into the index, not a copy: the checks below see the data and flags as
  // RemoveUnsync changes them in place.
  const Id3Frame& frame = frameLevel.FrameIndex.Frame(1);
  EXPECT_EQ(frameLevel.FrameIndex.RemoveUnsync(1), 0);
  EXPECT_EQ(frame.Data, Bytes({0, 'x', 0xFF, 0xE0, 0xFF, 0, 'A'}));
  EXPECT_EQ(frame.DataFormatFlags & kFrameUnsynchronised, 0);
  // The first call cleared the flag, so a second one reports -1. Were the flag left set, another
  // pass could drop zeros that belong to the data.
  EXPECT_EQ(frameLevel.FrameIndex.RemoveUnsync(1), -1);

  Tid3v2tag tagLevel;
  // The frame's size counts its bytes once the tag's stuffed zero is gone.
  const std::string stored = "TIT2" + BigEndian(5) + Bytes({0, 0, 0, 'H', 'i', 0xFF, 0, 0});
  // Version 3 marks the whole tag with 0x80 in its header. Six data bytes are stored (0, H, i,
  // 255, 0, 0) and five remain once the zero after 255 is gone, which is why the frame says 5.
  // Frame() would have written 6, so this one is put together by hand. The remaining zero ends the
  // text after the 255.
  ASSERT_EQ(tagLevel.ParseTag(Tag(3, static_cast<char>(0x80), stored)), 0);
  std::string text;
  EXPECT_EQ(tagLevel.GetFrameText("TIT2", text), 0);
  EXPECT_EQ(text, "Hi\xFF");
}

TEST(Id3v2Tag, InflatesCompressedFrames) {
  const std::string plain("\0Compressed title", 17);
  // compressBound gives only an upper limit for the buffer; compress then writes the real length
  // into size, and the string is cut to it before use.
  uLongf size = compressBound(plain.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
  packed.resize(size);
  struct Row {
    std::uint32_t stated;
    std::string packed;
    int result;
  };
  // The stated size must equal what inflating yields: the plain data has 17 bytes, the encoding
  // byte and 16 characters, so 16 fails as surely as a broken or shortened stream.
  for (const Row& r :
       {Row{17, packed, 0}, Row{16, packed, 4}, Row{17, "not zlib", 4}, Row{17, packed.substr(0, 6), 4}}) {
    Tid3v2tag tag;
    // Parsing still succeeds for the damaged streams, since the tag's structure is sound; the
    // error appears when the text is asked for. HeaderLength is 14 because the four-byte inflated
    // size follows the ten-byte frame header.
    ASSERT_EQ(tag.ParseTag(Tag(3, 0, Frame(3, "TIT2", BigEndian(r.stated) + r.packed, static_cast<char>(0x80)))), 0);
    EXPECT_EQ(tag.FrameIndex.Frame(1).HeaderLength, 14);
    std::string text;
    EXPECT_EQ(tag.GetFrameText("TIT2", text), r.result);
    if (r.result == 0) {
      EXPECT_EQ(text, "Compressed title");
    }
  }
}

TEST(Id3v2Tag, ReadsExtendedHeaders) {
  Tid3v2tag v3;
  // In version 3 the extended size leaves out its own four bytes: 2 of flags, 4 of padding size
  // and 4 of CRC make 10. The stated padding is 7 but only 5 zeros follow the frame, which yields
  // a warning while the frame is still read.
  const std::string ext3 = BigEndian(10) + Bytes({0x80, 0}) + BigEndian(7) + BigEndian(0xCAFEBABE);
  EXPECT_EQ(v3.ParseTag(Tag(3, 0x40, ext3 + Frame(3, "TIT2", std::string("\0A", 2)) + std::string(5, '\0'))),
            id3status::kPaddingWarning);
  EXPECT_EQ(v3.Crc, 0xCAFEBABEu);
  // The stored CRC bit is 0x80, yet the field holds 0x20, the bit version 4 uses, so callers can
  // test one value for both versions.
  EXPECT_EQ(v3.ExtendedFlags, 0x20);
  EXPECT_EQ(v3.FrameIndex.Count(), 1);

  Tid3v2tag v4;
  // In version 4 the size includes its own four bytes: 4 and the 10 after it make 14. One flag
  // byte, 0x30, announces a CRC and restrictions, each with a length byte before it. The CRC takes
  // five 7-bit groups: 0x0F gives 4 bits and four times 0x7F gives 28, together 0xFFFFFFFF.
  const std::string ext4 = Syncsafe(14) + Bytes({1, 0x30, 5, 0x0F, 0x7F, 0x7F, 0x7F, 0x7F, 1, 0x42});
  EXPECT_EQ(v4.ParseTag(Tag(4, 0x40, ext4 + Frame(4, "TIT2", std::string("\0A", 2)))), 0);
  EXPECT_EQ(v4.Crc, 0xFFFFFFFFu);
  EXPECT_EQ(v4.Restrictions, 0x42);
  EXPECT_EQ(v4.FrameIndex.Count(), 1);
}

TEST(Id3v2Tag, DamagedTagsFailWithTheirStatus) {
  const std::string good = Frame(4, "TIT2", std::string("\0A", 2));
  struct Row {
    std::string bytes;
    std::uint16_t status;
  };
  // Each row breaks one bound. A frame that states 50 bytes has 2 left after its flags; an
  // extended size of 3 is smaller than its own four-byte field; a size of 6 has room for the flags
  // but not for the CRC they announce; and the last two frames hold 2 bytes where their format bit
  // calls for 4.
  const Row rows[] = {
      {"RIFF" + std::string(20, 'x'), id3status::kNoTag},
      {"ID3\x04\0", id3status::kNoTag},
      {Tag(2, 0, good), id3status::kUnsupportedVersion},
      {Tag(4, 0, good).substr(0, 15), id3status::kTagLargerThanFile},
      {Tag(4, 0, "TIT2" + Syncsafe(50) + std::string(4, 'a')), id3status::kMalformed},
      {Tag(4, 0, good + "TAL"), id3status::kMalformed},  // ends inside a frame header
      {Tag(4, 0, Frame(4, "TI-2", "x")), id3status::kBadFrameId},
      {Tag(4, 0x40, Syncsafe(3) + Bytes({1, 0, 0}) + good), id3status::kMalformed},
      {Tag(4, 0x40, Syncsafe(6) + Bytes({1, 0x20}) + good), id3status::kMalformed},  // CRC data missing
      {Tag(4, 0, Frame(4, "TIT2", "ab", 0x01)), id3status::kMalformed},              // indicator past the frame
      {Tag(3, 0, Frame(3, "TIT2", "ab", static_cast<char>(0x80))), id3status::kMalformed},
  };
  for (const Row& r : rows) {
    Tid3v2tag tag;
    EXPECT_EQ(tag.ParseTag(r.bytes), r.status) << r.bytes;
    EXPECT_EQ(tag.LastStatus, r.status);
  }
  // Every truncation of a full tag fails or reads less, never past its bytes.
  const std::string full = Tag(3, 0x40,
                               BigEndian(6) + Bytes({0, 0}) + BigEndian(0) + good +
                                   Frame(3, "TALB", BigEndian(9) + "zz", static_cast<char>(0xE0)));
  // Runs from the empty string to one byte short of the whole. The last frame sets three format
  // bits whose fields, 4, 1 and 1 bytes, use up its six data bytes exactly, so cuts fall inside
  // each of them. A status of 255 or more counts as a failed parse.
  for (std::size_t n = 0; n < full.size(); ++n) {
    Tid3v2tag tag;
    EXPECT_GT(tag.ParseTag(full.substr(0, n)), 254) << n;
  }
}

TEST(Id3v2Tag, LoadsFromAFileAtAnOffset) {
  testing::TempFolder folder;
  const std::string file =
      folder.Write("song.mp3", "xyz" + Tag(3, 0, Frame(3, "TALB", std::string("\0Album", 6))) + "audio");
  Tid3v2tag tag;
  EXPECT_EQ(tag.LoadFromFile(file, 0), id3status::kNoTag);
  // The same object loads again after a failure, so nothing of the failed attempt may linger.
  // Offset 3 is just past "xyz".
  EXPECT_EQ(tag.LoadFromFile(file, 3), 0);
  std::string text;
  EXPECT_EQ(tag.GetFrameText("TALB", text), 0);
  EXPECT_EQ(text, "Album");
  EXPECT_EQ(tag.TagOffset, 3);
  EXPECT_EQ(tag.StatusText, "Load Complete");
  EXPECT_EQ(tag.LoadFromFile(file, 100), id3status::kOffsetPastEnd);
  EXPECT_EQ(tag.LoadFromFile(folder / "none.mp3", 0), id3status::kOpenFailed);
  // Keeps 14 of the 26 bytes: the header is whole, but the size in it reaches beyond the end of
  // the file.
  const std::string cut = folder.Write("cut.mp3", Tag(3, 0, Frame(3, "TALB", std::string("\0Album", 6))).substr(0, 14));
  EXPECT_EQ(tag.LoadFromFile(cut, 0), id3status::kTagLargerThanFile);
}

TEST(Id3v2Tag, FrameIdsAreFourCapitalsOrDigits) {
  TFrameIndex index;
  // AddFrame returns the new frame's number, counted from 1, and 0 for a refused id. Lower case is
  // raised, not refused. A refused id uses up no number, so the next good one gets 2.
  EXPECT_EQ(index.AddFrame("tit2"), 1);
  EXPECT_EQ(index.Frame(1).FrameId, "TIT2");
  EXPECT_EQ(index.AddFrame("TIT"), 0);
  EXPECT_EQ(index.AddFrame("TI-2"), 0);
  EXPECT_EQ(index.AddFrame("WXX9"), 2);
  EXPECT_THROW(index.Frame(0), std::out_of_range);
  EXPECT_THROW(index.Frame(3), std::out_of_range);
  index.Frame(2).Changed = false;
  // Setting the group a frame already has must not mark it changed; only a different value does.
  index.SetGroupId(2, 0);
  EXPECT_FALSE(index.Frame(2).Changed);
  index.SetGroupId(2, 7);
  EXPECT_TRUE(index.Frame(2).Changed);
}

TEST(Id3v2Tag, RemoveTagTakesOutExactlyTheTagBytes) {
  testing::TempFolder folder;
  const std::string tag = Tag(3, 0, Frame(3, "TIT2", std::string("\0Song", 5)) + std::string(20, '\0'));
  // The closing "end" shows that the tail of a long file arrives too, and that the file is
  // shortened by the tag's 45 bytes with no old bytes left behind it.
  const std::string audio = Bytes({0xFF, 0xFB, 0x90, 0x00}) + std::string(40000, 'a') + "end";
  const std::string file = folder.Write("song.mp3", "pre" + tag + audio);
  Tid3v2tag reader;
  ASSERT_EQ(reader.LoadFromFile(file, 3), 0);
  EXPECT_EQ(reader.RemoveTag(), 0);
  EXPECT_EQ(folder.Read("song.mp3"), "pre" + audio) << "the audio moved forward over the tag, whole";
  EXPECT_EQ(reader.Progress, 100);
  EXPECT_EQ(reader.StatusText, "Re-positioning audio data");
  // The reader keeps offset 3 from its load, but the file now has audio there, so a second removal
  // finds no tag and must not cut into the sound.
  EXPECT_EQ(reader.RemoveTag(), 16) << "no tag left at the offset";

  // A 2.4 tag's footer goes with it.
  const std::string body = Frame(4, "TALB", std::string("\0Album", 6));
  // Flag 0x10 announces a ten-byte footer that repeats the header with "3DI". The size field
  // leaves it out, so the removal has to add it: 10 of header, 16 of body and 10 of footer are 36
  // bytes in all.
  const std::string withFooter =
      Tag(4, 0x10, body) + "3DI" + Bytes({4, 0, 0x10}) + Syncsafe(static_cast<std::uint32_t>(body.size()));
  const std::string footed = folder.Write("footed.mp3", withFooter + audio);
  // Accepts any status below 255, so a warning does not stop the test; only a failed load would.
  ASSERT_LT(reader.LoadFromFile(footed, 0), 255);
  EXPECT_EQ(reader.RemoveTag(), 0);
  EXPECT_EQ(folder.Read("footed.mp3"), audio);
}

TEST(Id3v2Tag, RemoveTagLeavesAFileItMayNotChange) {
  testing::TempFolder folder;
  const std::string bytes = Tag(3, 0, Frame(3, "TIT2", std::string("\0Song", 5))) + "audio";
  const std::string locked = folder.Write("locked.mp3", bytes);
  Tid3v2tag reader;
  ASSERT_EQ(reader.LoadFromFile(locked, 0), 0);
  // The write permission goes after the load has succeeded, so the refusal can come only from
  // RemoveTag, which gives 2 for this and 1 further down for a file that has vanished.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  EXPECT_EQ(reader.RemoveTag(), 2);
  EXPECT_EQ(folder.Read("locked.mp3"), bytes) << "byte-identical";

  const std::string gone = folder.Write("gone.mp3", bytes);
  ASSERT_EQ(reader.LoadFromFile(gone, 0), 0);
  std::filesystem::remove(gone);
  EXPECT_EQ(reader.RemoveTag(), 1);

  const std::string shortened = folder.Write("short.mp3", "0123456789" + bytes);
  ASSERT_EQ(reader.LoadFromFile(shortened, 10), 0);
  // The reader still holds offset 10 from its load while the file now has five bytes. RemoveTag
  // must go by the file as it is now and leave it alone.
  folder.Write("short.mp3", "01234");
  EXPECT_EQ(reader.RemoveTag(), 0) << "a file shorter than the offset holds no tag to remove";
  EXPECT_EQ(folder.Read("short.mp3"), "01234");

  const std::string cut = folder.Write("cut.mp3", bytes.substr(0, 14));
  EXPECT_EQ(reader.LoadFromFile(cut, 0), id3status::kTagLargerThanFile);
  EXPECT_EQ(reader.RemoveTag(), 254) << "the load failed";
  EXPECT_EQ(folder.Read("cut.mp3"), bytes.substr(0, 14));
}

}  // namespace
}  // namespace vlm::props
