#include "foundation/core/text/encoding/base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "foundation/core/files/writing/atomic_file.h"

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
  for (int c = 0; c < 256; ++c) table[c] = kDecode[c] == kInvalid ? kInvalidBits : std::uint32_t{kDecode[c]} << shift;
  return table;
}
constexpr ShiftedTable kDecode0 = MakeShiftedTable(18), kDecode1 = MakeShiftedTable(12), kDecode2 = MakeShiftedTable(6),
                       kDecode3 = MakeShiftedTable(0);

inline std::uint32_t DecodeGroup(const unsigned char* in) {
  return kDecode0[in[0]] | kDecode1[in[1]] | kDecode2[in[2]] | kDecode3[in[3]];
}

#if defined(__x86_64__)
// Nonzero bytes where characters are outside the alphabet, from each
// character's low and high nibble (the published method of table look-ups
// by nibble).
__attribute__((target("avx2"))) inline __m256i InvalidCharactersAvx2(__m256i low, __m256i high) {
  // A character is valid when the flags of its low nibble and its high
  // nibble share no bit: each high nibble has one flag (0x10 for none of the
  // alphabet's), and each low nibble's entry sets the flags of the high
  // nibbles it is invalid with.
  const __m256i lowFlags =
      _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A,
                       0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m256i highFlags =
      _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
                       0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  return _mm256_and_si256(_mm256_shuffle_epi8(lowFlags, low), _mm256_shuffle_epi8(highFlags, high));
}

// Each character's low and high nibble as look-up indexes: a look-up reads
// only an index's low four bits and its top bit, so 0x2F masks well enough.
__attribute__((target("avx2"))) inline __m256i LowNibbles(__m256i text) {
  return _mm256_and_si256(text, _mm256_set1_epi8(0x2F));
}
__attribute__((target("avx2"))) inline __m256i HighNibbles(__m256i text) {
  return _mm256_and_si256(_mm256_srli_epi32(text, 4), _mm256_set1_epi8(0x2F));
}

// Whether `blocks` blocks of 32 characters are all of the alphabet.
__attribute__((target("avx2"))) bool BlocksValidAvx2(const unsigned char* in, std::size_t blocks) {
  __m256i invalid = _mm256_setzero_si256();
  for (std::size_t block = 0; block < blocks; ++block, in += 32) {
    const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    invalid = _mm256_or_si256(invalid, InvalidCharactersAvx2(LowNibbles(text), HighNibbles(text)));
  }
  return _mm256_testz_si256(invalid, invalid);
}

// 32 characters at a time with AVX2 (the published method of table look-ups
// by nibble): decodes `in` into `out`, 24 bytes per 32
// characters, writing 32 bytes each step (so `out` needs 8 bytes of slack).
// Answers how many characters it took, or SIZE_MAX at an invalid one.
__attribute__((target("avx2"))) std::size_t DecodeBlocksAvx2(const unsigned char* in, std::size_t blocks, char* out) {
  // What to add to a character to get its six bits, by high nibble ("/"
  // looks up one place lower than "+").
  const __m256i shifts = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4, -65,
                                          -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i slash = _mm256_set1_epi8(0x2F);
  // Six-bit values to 24-bit groups, then the three bytes of each group in order.
  const __m256i pairs = _mm256_set1_epi32(0x01400140), quads = _mm256_set1_epi32(0x00011000);
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5, 4, 10,
                                         9, 8, 14, 13, 12, -1, -1, -1, -1);
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
  for (std::size_t block = 0; block < blocks; ++block, in += 32, out += 24) {
    __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    const __m256i high = HighNibbles(text);
    const __m256i invalid = InvalidCharactersAvx2(LowNibbles(text), high);
    if (!_mm256_testz_si256(invalid, invalid)) return SIZE_MAX;
    const __m256i shift = _mm256_shuffle_epi8(shifts, _mm256_add_epi8(_mm256_cmpeq_epi8(text, slash), high));
    text = _mm256_add_epi8(text, shift);
    const __m256i groups = _mm256_madd_epi16(_mm256_maddubs_epi16(text, pairs), quads);
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(groups, order), lanes);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
  }
  return blocks * 32;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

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
#if defined(__x86_64__)
  // Whole blocks of 32 characters before the last group, leaving the slack
  // of each block's 32-byte store inside `out`.
  if (const std::size_t blocks = lastGroup / 32; blocks > 0 && HasAvx2()) {
    const std::size_t fit = std::min(blocks, (out.size() - 8) / 24);
    if (DecodeBlocksAvx2(in, fit, at) == SIZE_MAX) return {};
    group = fit * 32;
    at += fit * 24;
  }
#endif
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

std::optional<std::size_t> DecodedBase64Length(std::string_view text) {
  if (text.empty()) return 0;
  if (text.size() % 4 != 0) return std::nullopt;
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t lastGroup = text.size() - 4;
  std::size_t group = 0;
#if defined(__x86_64__)
  if (const std::size_t blocks = lastGroup / 32; blocks > 0 && HasAvx2()) {
    if (!BlocksValidAvx2(in, blocks)) return std::nullopt;
    group = blocks * 32;
  }
#endif
  std::uint32_t bits = 0;
  for (; group < lastGroup; group += 4) bits |= DecodeGroup(in + group);
  if (bits & kInvalidBits) return std::nullopt;
  // The last group as DecodeBase64 reads it: a "=" third or fourth ends the data.
  std::size_t used = 4;
  for (std::size_t k = 0; k < 4; ++k) {
    const char c = text[lastGroup + k];
    if (c == '=' && k >= 2) {
      used = k;
      break;
    }
    if (kDecode[static_cast<unsigned char>(c)] == kInvalid) return std::nullopt;
  }
  return lastGroup / 4 * 3 + used - 1;
}

bool IsCanonicalBase64(std::string_view text) {
  if (text.empty()) return true;
  if (text.size() % 4 != 0) return false;
  const std::size_t last = text.size() - 4;
  auto bits = [&](std::size_t at) { return kDecode[static_cast<unsigned char>(text[at])]; };
  if (text[last + 2] == '=') return text[last + 3] == '=' && bits(last + 1) != kInvalid && (bits(last + 1) & 0x0F) == 0;
  if (text[last + 3] == '=') return bits(last + 2) != kInvalid && (bits(last + 2) & 0x03) == 0;
  return true;
}

void SaveBase64ToFile(const std::string& fileName, std::string_view base64Text) {
  WriteFileAtomic(fileName, DecodeBase64(base64Text));
}

}  // namespace vlm
