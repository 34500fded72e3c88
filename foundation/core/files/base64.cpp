#include "foundation/core/files/base64.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "foundation/core/files/atomic_file.h"

namespace vlm {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kInvalid = 0xFF;

constexpr std::array<unsigned char, 256> MakeDecodeTable() {
  std::array<unsigned char, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (unsigned char i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<unsigned char, 256> kDecode = MakeDecodeTable();

// The six bits of each character already shifted to their place in a
// group's 24 bits, one table per place: a group decodes with four loads
// and three ORs. An invalid character sets a bit above the 24.
constexpr std::uint32_t kInvalidBits = 0xFF000000u;
using ShiftedTable = std::array<std::uint32_t, 256>;
constexpr ShiftedTable MakeShiftedTable(int shift) {
  ShiftedTable table{};
  for (int c = 0; c < 256; ++c)
    table[c] = kDecode[c] == kInvalid ? kInvalidBits : std::uint32_t{kDecode[c]} << shift;
  return table;
}
constexpr ShiftedTable kDecode0 = MakeShiftedTable(18), kDecode1 = MakeShiftedTable(12),
                       kDecode2 = MakeShiftedTable(6), kDecode3 = MakeShiftedTable(0);

inline std::uint32_t DecodeGroup(const unsigned char* in) {
  return kDecode0[in[0]] | kDecode1[in[1]] | kDecode2[in[2]] | kDecode3[in[3]];
}

}  // namespace

std::size_t EncodeBase64Into(std::string_view bytes, char* out) {
  char* const begin = out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    *out++ = kAlphabet[v >> 18];
    *out++ = kAlphabet[(v >> 12) & 63];
    *out++ = kAlphabet[(v >> 6) & 63];
    *out++ = kAlphabet[v & 63];
  }
  if (const size_t rest = bytes.size() - i; rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    *out++ = kAlphabet[v >> 18];
    *out++ = kAlphabet[(v >> 12) & 63];
    *out++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    *out++ = '=';
  }
  return static_cast<std::size_t>(out - begin);
}

std::string EncodeBase64(std::string_view bytes) {
  std::string out(Base64Length(bytes.size()), '\0');
  EncodeBase64Into(bytes, out.data());
  return out;
}

std::string DecodeBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return {};
  // Written through a pointer into storage sized once: values run to megabytes.
  std::string out(text.size() / 4 * 3, '\0');
  char* at = out.data();
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const size_t lastGroup = text.size() - 4;
  // Every group but the last holds four alphabet characters. Two groups at a
  // time, their six bytes stored with one 8-byte write that the next write
  // overlaps; the last two bytes of room are the last group's.
  size_t group = 0;
  for (; group + 8 <= lastGroup && (group / 4 * 3) + 8 <= out.size(); group += 8) {
    const std::uint32_t v = DecodeGroup(in + group), w = DecodeGroup(in + group + 4);
    if ((v | w) & kInvalidBits) return {};
    const std::uint64_t six = std::uint64_t{v} << 40 | std::uint64_t{w} << 16;
    const std::uint64_t bytes = std::endian::native == std::endian::little ? __builtin_bswap64(six) : six;
    std::memcpy(at, &bytes, 8);
    at += 6;
  }
  for (; group < lastGroup; group += 4) {
    const std::uint32_t v = DecodeGroup(in + group);
    if (v & kInvalidBits) return {};
    at[0] = static_cast<char>(v >> 16);
    at[1] = static_cast<char>((v >> 8) & 0xFF);
    at[2] = static_cast<char>(v & 0xFF);
    at += 3;
  }
  unsigned char d[4];
  int used = 4;
  for (int k = 0; k < 4; ++k) {
    const char c = text[lastGroup + k];
    if (c == '=' && k >= 2) {
      used = k;  // "=" third ends the data; the fourth character is not looked at
      break;
    }
    d[k] = kDecode[static_cast<unsigned char>(c)];
    if (d[k] == kInvalid) return {};
  }
  const unsigned v = d[0] << 18 | d[1] << 12 | (used > 2 ? d[2] << 6 : 0) | (used > 3 ? d[3] : 0);
  *at++ = static_cast<char>(v >> 16);
  if (used > 2) *at++ = static_cast<char>((v >> 8) & 0xFF);
  if (used > 3) *at++ = static_cast<char>(v & 0xFF);
  out.resize(static_cast<size_t>(at - out.data()));
  return out;
}

void SaveBase64ToFile(const std::string& fileName, std::string_view base64Text) {
  WriteFileAtomic(fileName, DecodeBase64(base64Text));
}

}  // namespace vlm
