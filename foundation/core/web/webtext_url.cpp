/*
 * Encodes and decodes URL text, filters link addresses by scheme and completes folder addresses.
 * Both encoders run through Escape, and both decoders read their digits with ReadHex, whose result
 * must be above 0 to count, so a zero code is treated like a broken escape. SafeLinkAddress judges
 * a cleaned copy but hands back the caller's own text or "#".
 */
#include "foundation/core/web/webtext_url.h"

#include <algorithm>

#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm {
namespace {

// The value of `count` hex digits at `from`; -1 when any is missing or not a digit.
int ReadHex(std::string_view s, size_t from, size_t count, bool lowerToo) {
  if (from + count > s.size()) return -1;
  int value = 0;
  for (size_t i = from; i < from + count; ++i) {
    const int digit = HexDigitValue(s[i]);
    // The lower-case letters sort from 'a' upwards, behind the digits and "A" to "F", so one
    // comparison rejects them.
    if (digit < 0 || (!lowerToo && s[i] >= 'a')) return -1;
    // "1F" gives 1 * 16 + 15 = 31.
    value = value * 16 + digit;
  }
  return value;
}

// Letters, digits and `keep` stay, with blankAsPlus a blank becomes "+", and
// every other byte becomes "%" and two upper-case hex digits.
std::string Escape(std::string_view s, std::string_view keep, bool blankAsPlus) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        keep.find(c) != std::string_view::npos) {
      out += c;
    } else if (blankAsPlus && c == ' ') {
      out += '+';
    } else {
      out += '%';
      // The cast keeps bytes from 0x80 upwards positive where char is signed.
      AppendHexByte(out, static_cast<unsigned char>(c));
    }
  }
  return out;
}

}  // namespace

std::string UrlEncode(std::string_view s) { return Escape(s, "./\\", true); }

std::string PercentEncode(std::string_view s, std::string_view keep) { return Escape(s, keep, false); }

std::string UrlDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const int code = s[i] == '%' ? ReadHex(s, i + 1, 2, true) : -1;
    if (code > 0) {
      out += static_cast<char>(code);
      i += 2;
    } else {
      // Only the "%" of a broken escape is copied, and reading goes on right behind it: "%%41"
      // gives "%A".
      out += s[i];
    }
  }
  return out;
}

std::string UrlDecodeForJs(std::string_view s, bool hashesToNewLines) {
  std::string text = UrlDecode(s);
  // Runs after decoding, so hashes written as "%23%23" become a line break too.
  if (hashesToNewLines) text = ReplaceAll(text, "##", "\r\n");
  return EscapeSingleQuotes(text);
}

std::u16string DecodeEscapesW(std::string_view s, char escape) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const size_t following = s.size() - 1 - i;
    const bool wideForm = s[i] == '#' && following >= 1 && s[i + 1] == '%';
    // The wide form needs five more characters: "%" and four digits, as in "#%0041" for "A". If
    // the digits are wrong, the "#" is handled alone and the rest read afresh: "#%41zz" gives
    // "#Azz" with "%" as escape.
    if (wideForm && following >= 5) {
      const int code = ReadHex(s, i + 2, 4, false);
      if (code > 0) {
        out += static_cast<char16_t>(code);
        i += 5;
        continue;
      }
    } else if (wideForm) {
      // A wide escape cut off by the end of the text stays as it is.
      out += u"#%";
      ++i;
      continue;
    }
    if (s[i] == escape) {
      // Lower-case digits count only among the last four characters.
      const int code = ReadHex(s, i + 1, 2, following <= 3);
      if (code > 0) {
        out += static_cast<char16_t>(code);
        i += 2;
        continue;
      }
    }
    // The detour over unsigned char gives byte 0xE9 as U+00E9 instead of a sign-extended value.
    out += static_cast<char16_t>(static_cast<unsigned char>(s[i]));
  }
  return out;
}

std::string SafeLinkAddress(std::string_view url) {
  // The check runs on a copy without tabs and line breaks, so "java", a tab and "script:x" is read
  // as "javascript:x" and gives "#".
  std::string seen;
  for (char c : url)
    if (c != '\t' && c != '\r' && c != '\n') seen += c;
  size_t start = 0;
  while (start < seen.size() && static_cast<unsigned char>(seen[start]) <= ' ') ++start;
  const std::string_view address = std::string_view(seen).substr(start);
  // A colon behind the first "/", "?" or "#" belongs to no scheme, so "a/b:c" counts as relative.
  const std::string_view head = address.substr(0, address.find_first_of("/?#"));
  if (head.find('&') != std::string_view::npos) return "#";
  // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
  const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (head.empty() || !isAlpha(head[0])) return std::string(url);
  size_t end = 1;
  while (end < head.size() && (isAlpha(head[end]) || (head[end] >= '0' && head[end] <= '9') || head[end] == '+' ||
                               head[end] == '-' || head[end] == '.'))
    ++end;
  // No colon right after the scheme characters means a relative address, such as "page.html".
  if (end == head.size() || head[end] != ':') return std::string(url);
  const std::string scheme = LowerAscii(head.substr(0, end));
  for (const char* allowed : {"http", "https", "mailto", "tel", "ftp"})
    if (scheme == allowed) return std::string(url);
  return "#";
}

std::string NormalizeFolderUrl(std::string_view s, bool useSlashes) {
  std::string result(s);
  if (useSlashes) {
    // A text with a colon is taken to have its scheme already, and a blank text gets none.
    if (!TrimView(s).empty() && s.find(':') == std::string_view::npos) result.insert(0, "http://");
    std::replace(result.begin(), result.end(), '\\', '/');
  }
  for (const char separator : {'\\', '/'}) {
    if (result.find(separator) == std::string::npos) continue;
    if (result.back() != separator) result += separator;
    break;
  }
  return result;
}

}  // namespace vlm
