/*
 * Reads and writes text files as UTF-16. Loading goes from raw bytes through the detection of a
 * byte-order mark to UTF-16 units; saving goes the other way and writes little-endian with a mark.
 * Both pass the text through a TWideStringList, whose SetText and Text give the lines their
 * uniform ending.
 */
#include "foundation/core/text/shaping/wide_text.h"

#include <filesystem>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/wide_string_list.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

constexpr int kOlderCodePage = 1252;

std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
  // The division rounds down, so 5 bytes give 2 units and the index 2 * i + 1 stays inside the
  // input.
  std::u16string text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    // Without the unsigned casts a byte from 0x80 up could be sign-extended and overwrite the
    // other half of the unit.
    const auto first = static_cast<unsigned char>(bytes[2 * i]), second = static_cast<unsigned char>(bytes[2 * i + 1]);
    text[i] = static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
  }
  return text;
}

}  // namespace

std::u16string DecodeUnmarkedText(std::string_view bytes) {
  return codepage::IsValidUtf8(bytes) ? codepage::Utf8ToUtf16(bytes) : codepage::ToUtf16(bytes, kOlderCodePage);
}

DecodedText DecodeTextBytes(std::string_view bytes, bool acceptUtf8Mark) {
  if (bytes.starts_with("\xFF\xFE")) return {Utf16Units(bytes.substr(2), false), TextMark::kUtf16LE};
  if (bytes.starts_with("\xFE\xFF")) return {Utf16Units(bytes.substr(2), true), TextMark::kUtf16BE};
  if (acceptUtf8Mark && bytes.starts_with("\xEF\xBB\xBF"))
    return {codepage::Utf8ToUtf16(bytes.substr(3)), TextMark::kUtf8};
  return {DecodeUnmarkedText(bytes), TextMark::kNone};
}

std::string EncodeUtf16LEWithMark(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + text.size() * 2);
  for (char16_t unit : text) {
    // Low byte first: U+20AC is stored as AC 20.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::u16string LoadWideTextFile(const std::string& fileName) {
  std::error_code ec;
  // A failing check reports through ec and counts as a missing file instead of throwing.
  if (!std::filesystem::exists(fileName, ec)) return {};
  TWideStringList lines;
  lines.SetText(DecodeTextBytes(LoadBinaryFile(fileName), true).text);
  return lines.Text();
}

void SaveWideTextFile(const std::string& fileName, std::u16string_view text) {
  EnsureFileFolder(fileName);
  TWideStringList lines;
  lines.SetText(text);
  WriteFileAtomic(fileName, EncodeUtf16LEWithMark(lines.Text()));
}

std::string WideToUtf8(std::u16string_view text) { return codepage::Utf16ToUtf8(text); }

}  // namespace vlm
