#include "foundation/core/text/search/text_search.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VLM_WIDE_SEARCH 1
#endif

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

bool TailMatchesNoCase(const char* at, std::string_view needle) {
  for (size_t k = 1; k < needle.size(); ++k)
    if (AsciiLowerChar(at[k]) != AsciiLowerChar(needle[k])) return false;
  return true;
}

// Whether the needle's bytes between its first and last match at At, once
// those two are known to match.
template <bool kNoCase>
bool InnerMatches(const char* at, std::string_view needle) {
  if constexpr (kNoCase) return TailMatchesNoCase(at, needle);
  return needle.size() < 3 || std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0;
}

template <bool kNoCase>
bool EndsMatch(const char* at, char first, char last, size_t size) {
  if constexpr (kNoCase) return AsciiLowerChar(at[0]) == first && AsciiLowerChar(at[size - 1]) == last;
  return at[0] == first && at[size - 1] == last;
}

// The first place from From where Needle (not empty, fitting in the text
// from From) occurs. Sixteen places at a time are tested for the needle's
// first and last byte (a letter in either case when kNoCase), and only those
// holding both are compared whole: in markup the bytes a marker begins with
// are everywhere, the pair of its first and last byte at its length rarely.
template <bool kNoCase>
size_t FindFrom(std::string_view text, std::string_view needle, size_t from) {
  const size_t size = needle.size();
  const char* data = text.data();
  const size_t lastStart = text.size() - size;
  const char first = kNoCase ? AsciiLowerChar(needle[0]) : needle[0];
  const char last = kNoCase ? AsciiLowerChar(needle[size - 1]) : needle[size - 1];
  size_t at = from;
#if defined(__SSE2__)
  // A letter's two cases differ only in bit 0x20: setting it on the text's
  // byte lets one compare match both.
  const auto fold = [](char c) { return _mm_set1_epi8(kNoCase && AsciiLowerChar(c) != AsciiUpperChar(c) ? 0x20 : 0); };
  const __m128i firstWide = _mm_set1_epi8(first), lastWide = _mm_set1_epi8(last);
  const __m128i firstFold = fold(needle[0]), lastFold = fold(needle[size - 1]);
  for (; at + 15 <= lastStart; at += 16) {
    const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + size - 1));
    unsigned both = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(heads, firstFold), firstWide),
                                        _mm_cmpeq_epi8(_mm_or_si128(tails, lastFold), lastWide))));
    for (; both != 0; both &= both - 1) {
      const size_t candidate = at + static_cast<size_t>(std::countr_zero(both));
      if (InnerMatches<kNoCase>(data + candidate, needle)) return candidate;
    }
  }
#endif
  for (; at <= lastStart; ++at)
    if (EndsMatch<kNoCase>(data + at, first, last, size) && InnerMatches<kNoCase>(data + at, needle)) return at;
  return std::string::npos;
}

#if defined(VLM_WIDE_SEARCH)
// FindFrom at thirty-two places a step, on processors that have AVX2 (the
// page passes spend much of a build in these searches); the rest of the text
// goes to FindFrom.
template <bool kNoCase>
__attribute__((target("avx2"))) size_t FindFromWide(std::string_view text, std::string_view needle, size_t from) {
  const size_t size = needle.size();
  const char* data = text.data();
  const size_t lastStart = text.size() - size;
  const char first = kNoCase ? AsciiLowerChar(needle[0]) : needle[0];
  const char last = kNoCase ? AsciiLowerChar(needle[size - 1]) : needle[size - 1];
  const auto fold = [](char c) -> char { return kNoCase && AsciiLowerChar(c) != AsciiUpperChar(c) ? 0x20 : 0; };
  const __m256i firstWide = _mm256_set1_epi8(first), lastWide = _mm256_set1_epi8(last);
  const __m256i firstFold = _mm256_set1_epi8(fold(needle[0])), lastFold = _mm256_set1_epi8(fold(needle[size - 1]));
  size_t at = from;
  for (; at + 31 <= lastStart; at += 32) {
    const __m256i heads = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
    const __m256i tails = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + size - 1));
    unsigned both = static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(heads, firstFold), firstWide),
                                              _mm256_cmpeq_epi8(_mm256_or_si256(tails, lastFold), lastWide))));
    for (; both != 0; both &= both - 1) {
      const size_t candidate = at + static_cast<size_t>(std::countr_zero(both));
      if (InnerMatches<kNoCase>(data + candidate, needle)) return candidate;
    }
  }
  return FindFrom<kNoCase>(text, needle, at);
}

bool HasWideSearch() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}
#endif

template <bool kNoCase>
size_t FindFromBest(std::string_view text, std::string_view needle, size_t from) {
#if defined(VLM_WIDE_SEARCH)
  if (HasWideSearch()) return FindFromWide<kNoCase>(text, needle, from);
#endif
  return FindFrom<kNoCase>(text, needle, from);
}

int LastPosWith(std::string_view sub, std::string_view s, int from, bool ignoreCase) {
  if (sub.empty() || from < 0) return -1;
  const long long len = static_cast<long long>(s.size());
  long long n = from == 0 || from > len + 1 ? len + 1 : from;
  long long start = n - static_cast<long long>(sub.size());  // 1-based start of the candidate
  for (; start >= 1; --start) {
    const std::string_view candidate = s.substr(static_cast<size_t>(start - 1), sub.size());
    if (ignoreCase ? SameTextAscii(candidate, sub) : candidate == sub) return static_cast<int>(start);
  }
  return -1;
}

}  // namespace

size_t FindText(std::string_view text, std::string_view needle, size_t from) {
  if (from > text.size() || needle.size() > text.size() - from) return std::string::npos;
  if (needle.empty()) return from;
  if (needle.size() == 1) {
    const void* at = std::memchr(text.data() + from, needle[0], text.size() - from);
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : std::string::npos;
  }
  return FindFromBest<false>(text, needle, from);
}

size_t FindAsciiNoCase(std::string_view text, std::string_view needle, size_t from) {
  if (needle.empty() || from > text.size() || needle.size() > text.size() - from) return std::string::npos;
  return FindFromBest<true>(text, needle, from);
}

int PosText(std::string_view subStr, std::string_view s) {
  const size_t at = FindAsciiNoCase(s, subStr);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int CountText(std::string_view subStr, std::string_view s) {
  if (subStr.empty()) return 0;
  std::string rest(s);
  int count = 0;
  size_t from = 0;
  for (size_t at; (at = FindAsciiNoCase(rest, subStr, from)) != std::string::npos; ++count) {
    rest.erase(at, subStr.size());
    // Nothing before `at` matched, so a new occurrence can only reach back
    // by the length of SubStr less one.
    from = at >= subStr.size() - 1 ? at - (subStr.size() - 1) : 0;
  }
  return count;
}

int LastPos(std::string_view subStr, std::string_view s, int from) { return LastPosWith(subStr, s, from, false); }

int LastPosText(std::string_view subStr, std::string_view s, int from) { return LastPosWith(subStr, s, from, true); }

}  // namespace vlm
