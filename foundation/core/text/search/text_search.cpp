#include "foundation/core/text/search/text_search.h"

#include <cstring>

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {


bool TailMatchesNoCase(const char* at, std::string_view needle) {
  for (size_t k = 1; k < needle.size(); ++k)
    if (AsciiLowerChar(at[k]) != AsciiLowerChar(needle[k])) return false;
  return true;
}

// Candidates are found with memchr on both cases of the first letter, which
// keeps a search over a whole page close to the speed of a plain find.
const char* NextCandidate(const char* from, const char* end, char lower, char upper) {
  const char* a = static_cast<const char*>(std::memchr(from, lower, static_cast<size_t>(end - from)));
  if (lower == upper) return a;
  const char* limit = a ? a : end;
  const char* b = static_cast<const char*>(std::memchr(from, upper, static_cast<size_t>(limit - from)));
  return b ? b : a;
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

size_t FindAsciiNoCase(std::string_view text, std::string_view needle, size_t from) {
  if (needle.empty() || from > text.size() || needle.size() > text.size() - from) return std::string::npos;
  const char lower = AsciiLowerChar(needle[0]);
  const char upper = AsciiUpperChar(needle[0]);
  const char* begin = text.data();
  const char* end = begin + (text.size() - needle.size() + 1);  // last possible start + 1
  for (const char* p = begin + from; p < end; ++p) {
    p = NextCandidate(p, end, lower, upper);
    if (!p) return std::string::npos;
    if (TailMatchesNoCase(p, needle)) return static_cast<size_t>(p - begin);
  }
  return std::string::npos;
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

int LastPos(std::string_view subStr, std::string_view s, int from) {
  return LastPosWith(subStr, s, from, false);
}

int LastPosText(std::string_view subStr, std::string_view s, int from) {
  return LastPosWith(subStr, s, from, true);
}

}  // namespace vlm
