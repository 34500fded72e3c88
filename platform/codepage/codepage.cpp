/*
 * Converts text between UTF-16, UTF-8 and code pages with iconv, and checks and builds UTF-8 by
 * hand. The public conversions fetch a converter for the code page and direction, kept per thread,
 * and run the whole text through it. A run resets the shift state, converts piece by piece while
 * the output grows, puts a replacement at each input error and flushes at the end. UTF-8 reaches a
 * code page in two such runs, with UTF-16 in between.
 */
#include "platform/codepage/codepage.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace vlm::codepage {
namespace {

// The byte order is named so that iconv neither writes nor expects a byte order mark, and char16_t
// memory can be passed as it is.
constexpr const char* kWideName = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

std::string IconvName(int codePage) {
  switch (codePage) {
    case kUtf8: return "UTF-8";
    case kMacintosh: return "MACINTOSH";
    case 1361: return "JOHAB";
    default: return "CP" + std::to_string(codePage);
  }
}

enum class Direction { kFromWide, kToWide, kToUtf8Bytes };

// One open iconv descriptor with the rules for what it cannot convert.
class Converter {
 public:
  // Append copies the replacement into the output unconverted, so it must be in the target's
  // encoding already: "?" for a code page, three bytes for UTF-8, one code unit in machine order
  // for UTF-16.
  Converter(const std::string& to, const std::string& from, bool sourceWide, bool targetUnicode)
      : sourceWide_(sourceWide), targetUnicode_(targetUnicode) {
    cd_ = iconv_open(to.c_str(), from.c_str());
    if (!targetUnicode_) {
      replacement_ = "?";
    } else if (to == "UTF-8") {
      replacement_ = "\xEF\xBF\xBD";
    } else {
      const char16_t fffd = u'\uFFFD';
      replacement_.assign(reinterpret_cast<const char*>(&fffd), sizeof fffd);
    }
  }
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::string Run(const char* in, size_t inLeft) {
    // Only a first guess, as convert doubles a full buffer. The 16 keeps the size above zero for
    // empty input, since doubling zero would never end.
    std::string out(inLeft * 2 + 16, '\0');
    size_t used = 0;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
    // Returns 0 when the input is used up, else the errno of the input error. iconv moves src past
    // what it converted even when it fails, so a retry goes on from there; dst is worked out anew
    // because resize can move the buffer.
    auto convert = [&](char** src, size_t* srcLeft) {
      for (;;) {
        char* dst = out.data() + used;
        size_t dstLeft = out.size() - used;
        const size_t rc = iconv(cd_, src, srcLeft, &dst, &dstLeft);
        used = out.size() - dstLeft;
        if (rc != static_cast<size_t>(-1)) return 0;
        if (errno != E2BIG) return errno;
        out.resize(out.size() * 2);
      }
    };
    char* src = const_cast<char*>(in);
    while (inLeft > 0) {
      const int err = convert(&src, &inLeft);
      if (err == 0) break;
      if (err == EINVAL) {  // an incomplete sequence ends the input
        Append(replacement_, out, used);
        break;
      }
      Append(replacement_, out, used);
      const size_t skip = SkipLength(src, inLeft);
      src += skip;
      inLeft -= skip;
    }
    convert(nullptr, nullptr);  // flush characters a stateful converter still holds
    out.resize(used);
    return out;
  }

 private:
  static void Append(const std::string& text, std::string& out, size_t& used) {
    if (out.size() < used + text.size()) out.resize(used + text.size() + 16);
    out.replace(used, text.size(), text);
    used += text.size();
  }

  // Input units to drop at an error: one byte or code unit of an invalid
  // sequence, or the whole character a code page cannot represent.
  size_t SkipLength(const char* src, size_t left) const {
    if (!sourceWide_) return 1;
    if (left < 2) return left;
    // Unicode has room for any valid pair, so an error here is a lone surrogate of one unit; with
    // under four bytes left there is no pair either.
    if (targetUnicode_ || left < 4) return 2;
    char16_t first, second;
    std::memcpy(&first, src, 2);
    std::memcpy(&second, src + 2, 2);
    // U+1F600 is D83D DE00: all four bytes are skipped and one "?" stands for the character.
    const bool pair = first >= 0xD800 && first < 0xDC00 && second >= 0xDC00 && second < 0xE000;
    return pair ? 4 : 2;
  }

  iconv_t cd_;
  bool sourceWide_;
  bool targetUnicode_;
  std::string replacement_;
};

// Converters are opened once per thread and kept: pages are converted one by
// one, and opening a converter costs far more than a short conversion.
Converter& ConverterFor(int codePage, Direction direction) {
  // A descriptor carries conversion state, so two threads must not use one at the same time.
  thread_local std::unordered_map<long long, std::unique_ptr<Converter>> cache;
  // The factor 4 leaves room for the three directions, so keys never clash: 1252 to UTF-16 is 1252
  // * 4 + 1 = 5009.
  const long long key = static_cast<long long>(codePage) * 4 + static_cast<int>(direction);
  auto& slot = cache[key];
  if (slot) return *slot;
  auto open = [direction](const std::string& name) {
    switch (direction) {
      case Direction::kFromWide: return std::make_unique<Converter>(name, kWideName, true, name == "UTF-8");
      case Direction::kToWide: return std::make_unique<Converter>(kWideName, name, false, true);
      case Direction::kToUtf8Bytes: break;
    }
    return std::make_unique<Converter>("UTF-8", name, false, true);
  };
  slot = open(IconvName(codePage));
  // The UTF-8 converter is kept under the unknown page's own key, so the failing open is not
  // repeated.
  if (!slot->ok()) slot = open(IconvName(kUtf8));
  return *slot;
}

}  // namespace

// Opens a descriptor of its own instead of asking ConverterFor, whose fallback to UTF-8 would hide
// a missing code page.
bool IsAvailable(int codePage) {
  const iconv_t cd = iconv_open(kWideName, IconvName(codePage).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(cd);
  return true;
}

std::string FromUtf16(std::u16string_view text, int codePage) {
  return ConverterFor(codePage, Direction::kFromWide)
      .Run(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
}

std::u16string ToUtf16(std::string_view bytes, int codePage) {
  const std::string raw = ConverterFor(codePage, Direction::kToWide).Run(bytes.data(), bytes.size());
  std::u16string wide(raw.size() / sizeof(char16_t), u'\0');
  std::memcpy(wide.data(), raw.data(), wide.size() * sizeof(char16_t));
  return wide;
}

std::string FromUtf8(std::string_view utf8, int codePage) {
  // Through UTF-16, so that invalid UTF-8 and characters the code page lacks
  // are told apart (U+FFFD first, then "?").
  return FromUtf16(Utf8ToUtf16(utf8), codePage);
}

// With kUtf8 this is still a real pass: valid text comes out unchanged and invalid bytes become
// U+FFFD.
std::string ToUtf8(std::string_view bytes, int codePage) {
  return ConverterFor(codePage, Direction::kToUtf8Bytes).Run(bytes.data(), bytes.size());
}

std::string Utf16ToUtf8(std::u16string_view text) { return FromUtf16(text, kUtf8); }

std::u16string Utf8ToUtf16(std::string_view utf8) { return ToUtf16(utf8, kUtf8); }

int Utf8SequenceLength(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(bytes[0]);
  if (c < 0x80) return 1;
  int length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // C0 and C1 are left out, as they could only begin overlong forms of ASCII.
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;   // no overlong forms
    if (c == 0xED) high = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (bytes.size() < static_cast<size_t>(length)) return 0;
  for (int k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(bytes[static_cast<size_t>(k)]);
    // Only the second byte has a narrowed range: ED A0 80 fails because A0 is above 9F.
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const int length = Utf8SequenceLength(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(static_cast<size_t>(length));
  }
  return true;
}

// The lead byte takes the top bits and each later byte six more: U+20AC gives E0|2, 80|02 and
// 80|2C, that is E2 82 AC.
std::string CodePointToUtf8(char32_t codePoint) {
  std::string out;
  const auto byte = [&out](char32_t value) { out += static_cast<char>(value); };
  if (codePoint < 0x80) {
    byte(codePoint);
  } else if (codePoint < 0x800) {
    byte(0xC0 | (codePoint >> 6));
    byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return out;
    byte(0xE0 | (codePoint >> 12));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint <= 0x10FFFF) {
    byte(0xF0 | (codePoint >> 18));
    byte(0x80 | ((codePoint >> 12) & 0x3F));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  }
  return out;
}

}  // namespace vlm::codepage
