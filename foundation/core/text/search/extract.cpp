/*
 * Cuts the text between two markers out of a larger one. Every public function first drops what
 * comes before and including StartMark through RestAfterStart, then looks for EndMark in the rest
 * only, so an EndMark ahead of StartMark is not seen. The helpers pass views into the caller's
 * text, and the characters are copied when the returned string is built. Nested markup takes the
 * extra step through ClosingEnd, which counts levels.
 */
#include "foundation/core/text/search/extract.h"

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

size_t Find(std::string_view text, std::string_view needle, bool ignoreCase, size_t from = 0) {
  return ignoreCase ? FindAsciiNoCase(text, needle, from) : FindText(text, needle, from);
}

// The rest after a non-empty StartMark, or all of S; false when StartMark is absent.
bool RestAfterStart(std::string_view s, std::string_view startMark, bool ignoreCase, std::string_view& rest) {
  if (startMark.empty()) {
    rest = s;
    return true;
  }
  const size_t at = Find(s, startMark, ignoreCase);
  if (at == std::string::npos) return false;
  // A mark at the very end of the text leaves an empty rest, which still counts as found.
  rest = s.substr(at + startMark.size());
  return true;
}

// With "[" and "]", "x[ab]y" leaves the rest "ab]y", finds the end at 2 and gives "ab". The result
// points into S and is valid only as long as that text is.
std::string_view BetweenView(std::string_view s, std::string_view startMark, std::string_view endMark,
                             bool emptyIfNoEnd, bool ignoreCase) {
  std::string_view rest;
  if (!RestAfterStart(s, startMark, ignoreCase, rest)) return {};
  if (endMark.empty()) return rest;
  const size_t end = Find(rest, endMark, ignoreCase);
  if (end == std::string::npos) return emptyIfNoEnd ? std::string_view() : rest;
  return rest.substr(0, end);
}

std::string OrDefault(std::string_view result, std::string_view defaultValue) {
  return std::string(result.empty() ? defaultValue : result);
}

std::string WithMarkers(std::string_view s, std::string_view startMark, std::string_view endMark, bool emptyIfNoEnd,
                        bool ignoreCase) {
  std::string_view rest;
  if (!RestAfterStart(s, startMark, ignoreCase, rest)) return {};
  // An empty EndMark would match at once, so it is treated as not found and takes the same path as
  // a missing one.
  const size_t end = endMark.empty() ? std::string::npos : Find(rest, endMark, ignoreCase);
  if (end == std::string::npos) return emptyIfNoEnd ? std::string() : std::string(startMark) + std::string(rest);
  std::string out;
  out.reserve(startMark.size() + end + endMark.size());
  ((out += startMark) += rest.substr(0, end)) += endMark;
  return out;
}

// Offset in `rest` of the EndMark that brings the depth from 1 to 0, std::string::npos
// when the text ends first. Both marks are compared exactly; at one offset a
// NestMark wins over an EndMark.
size_t ClosingEnd(std::string_view rest, std::string_view endMark, std::string_view nestMark) {
  // The StartMark already passed is the first level. In "a<div>b</div>c</div>" with "<div" and
  // "</div>", the nest at 1 raises the depth to 2, the end at 7 lowers it to 1 and the end at 14
  // to 0, so 14 is returned.
  int depth = 1;
  size_t nextNest = nestMark.empty() ? std::string::npos : FindText(rest, nestMark);
  size_t nextEnd = FindText(rest, endMark);
  while (nextEnd != std::string::npos) {
    if (nextNest != std::string::npos && nextNest <= nextEnd) {
      ++depth;
      // The end at this offset belongs to the NestMark and must not close a level too. This has to
      // run before nextNest moves on, as it compares the two offsets.
      if (nextEnd == nextNest) nextEnd = FindText(rest, endMark, nextEnd + 1);
      nextNest = FindText(rest, nestMark, nextNest + 1);
    } else {
      if (--depth == 0) return nextEnd;
      nextEnd = FindText(rest, endMark, nextEnd + 1);
    }
  }
  return std::string::npos;
}

}  // namespace

std::string ExtractBetween(std::string_view s, std::string_view startMark, std::string_view endMark,
                           std::string_view defaultValue, bool emptyIfNoEnd) {
  return OrDefault(BetweenView(s, startMark, endMark, emptyIfNoEnd, true), defaultValue);
}

std::string ExtractBetweenCS(std::string_view s, std::string_view startMark, std::string_view endMark,
                             std::string_view defaultValue, bool emptyIfNoEnd) {
  return OrDefault(BetweenView(s, startMark, endMark, emptyIfNoEnd, false), defaultValue);
}

std::string ExtractBetweenTrimmed(std::string_view s, std::string_view startMark, std::string_view endMark,
                                  std::string_view defaultValue, bool emptyIfNoEnd) {
  const std::string_view found = BetweenView(s, startMark, endMark, emptyIfNoEnd, true);
  // The default is chosen before trimming, so a found text of blanks alone counts as found and
  // does not bring in the default.
  return Trim(found.empty() ? defaultValue : found);
}

std::string ExtractBetweenWithMarkers(std::string_view s, std::string_view startMark, std::string_view endMark,
                                      bool emptyIfNoEnd) {
  return WithMarkers(s, startMark, endMark, emptyIfNoEnd, true);
}

std::string ExtractBetweenWithMarkersCS(std::string_view s, std::string_view startMark, std::string_view endMark,
                                        bool emptyIfNoEnd, int from) {
  // From counts from 1: 3 in "abcdef" starts at "c". Beyond the end the text becomes empty, since
  // substr throws for a start past the size; zero or less searches all of it.
  if (from > 0) s = static_cast<size_t>(from) > s.size() ? std::string_view() : s.substr(static_cast<size_t>(from) - 1);
  return WithMarkers(s, startMark, endMark, emptyIfNoEnd, false);
}

std::string ExtractNestedBetween(std::string_view s, std::string_view startMark, std::string_view endMark,
                                 std::string_view nestMark, std::string_view defaultValue, bool emptyIfNoEnd) {
  std::string_view rest;
  std::string_view result;
  if (RestAfterStart(s, startMark, true, rest)) {
    if (endMark.empty()) {
      result = rest;
    } else {
      // Settles only whether there is an EndMark at all and whether it stands right at the start;
      // which one closes the first level is left to ClosingEnd.
      const size_t end = FindAsciiNoCase(rest, endMark);
      if (end == std::string::npos) {
        result = emptyIfNoEnd ? std::string_view() : rest;
      } else if (end > 0) {
        const size_t closing = ClosingEnd(rest, endMark, nestMark);
        // When the levels never close, the result stays empty and the default applies, whatever
        // emptyIfNoEnd says; that flag matters only when no EndMark is found.
        if (closing != std::string::npos) result = rest.substr(0, closing);
      }
    }
  }
  return OrDefault(result, defaultValue);
}

}  // namespace vlm
