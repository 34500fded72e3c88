#include "foundation/core/files/base64.h"

#include <array>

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

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (const size_t rest = bytes.size() - i; rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string DecodeBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return {};
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t group = 0; group < text.size(); group += 4) {
    const bool lastGroup = group + 4 == text.size();
    unsigned char d[4];
    int used = 4;
    for (int k = 0; k < 4; ++k) {
      const char c = text[group + k];
      if (c == '=' && lastGroup && k >= 2) {
        used = k;  // "=" third ends the data; the fourth character is not looked at
        break;
      }
      d[k] = kDecode[static_cast<unsigned char>(c)];
      if (d[k] == kInvalid) return {};
    }
    const unsigned v = d[0] << 18 | d[1] << 12 | (used > 2 ? d[2] << 6 : 0) | (used > 3 ? d[3] : 0);
    out += static_cast<char>(v >> 16);
    if (used > 2) out += static_cast<char>((v >> 8) & 0xFF);
    if (used > 3) out += static_cast<char>(v & 0xFF);
  }
  return out;
}

void SaveBase64ToFile(const std::string& fileName, std::string_view base64Text) {
  WriteFileAtomic(fileName, DecodeBase64(base64Text));
}

}  // namespace vlm
