/*
 * Searches and trims on string views without allocating. The search folds only A to Z, byte by
 * byte, so the bytes of other characters must match exactly.
 */
#include "foundation/core/text_search.h"

namespace vlm {
namespace {

inline unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

}  // namespace

size_t FindAsciiNoCase(std::string_view text, std::string_view needle, size_t from) {
  // The subtraction comes after the test of from, as the unsigned difference would wrap otherwise.
  if (needle.empty() || from > text.size() || needle.size() > text.size() - from) return std::string_view::npos;
  const unsigned char first = AsciiLower(static_cast<unsigned char>(needle[0]));
  // Last start at which the needle still fits: 10 characters and a needle of 4 give 6, so text[i +
  // k] stays in range.
  const size_t last = text.size() - needle.size();
  for (size_t i = from; i <= last; ++i) {
    if (AsciiLower(static_cast<unsigned char>(text[i])) != first) continue;
    size_t k = 1;
    while (k < needle.size() &&
           AsciiLower(static_cast<unsigned char>(text[i + k])) == AsciiLower(static_cast<unsigned char>(needle[k])))
      ++k;
    if (k == needle.size()) return i;
  }
  return std::string_view::npos;
}

std::string_view TrimView(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(begin, end - begin);
}

}  // namespace vlm
