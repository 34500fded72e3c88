/*
 * Changes and compares case by the fixed distance of 32 between A-Z and a-z, without asking the
 * locale. Byte and UTF-16 texts share one template, while the comparisons fold character by
 * character and build no copies.
 */
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

template <class Str, class View>
Str MapChars(View s, bool lower) {
  Str out(s);
  for (auto& c : out) {
    if (lower && c >= 'A' && c <= 'Z')
      c = static_cast<typename Str::value_type>(c + 32);
    else if (!lower && c >= 'a' && c <= 'z')
      c = static_cast<typename Str::value_type>(c - 32);
  }
  return out;
}

}  // namespace

std::string LowerAscii(std::string_view s) { return MapChars<std::string>(s, true); }
std::string UpperAscii(std::string_view s) { return MapChars<std::string>(s, false); }
std::u16string LowerAscii(std::u16string_view s) { return MapChars<std::u16string>(s, true); }
std::u16string UpperAscii(std::u16string_view s) { return MapChars<std::u16string>(s, false); }

bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLowerChar(a[i]) != AsciiLowerChar(b[i])) return false;
  return true;
}

bool StartsTextAscii(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameTextAscii(text.substr(0, prefix.size()), prefix);
}

int CompareTextAscii(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, bytes of 128 and above sort after ASCII even where char is signed.
    const auto x = static_cast<unsigned char>(AsciiLowerChar(a[i]));
    const auto y = static_cast<unsigned char>(AsciiLowerChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When the shared length is equal, the shorter text comes first: "ab" sorts before "ABC".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace vlm
