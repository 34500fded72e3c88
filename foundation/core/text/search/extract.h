// Taking the text between two markers out of HTML, CSS, templates and
// settings texts. No marker length limit and no cap on the text: whole pages
// of any size are searched.
//
// Base rule: a non-empty StartMark is sought first (absent: the result is
// empty); the rest is the text after it, or all of S when StartMark is empty.
// An empty EndMark takes the whole rest. Otherwise EndMark right at the start
// of the rest gives "", further on the text before it; no EndMark gives ""
// when EmptyIfNoEnd, else the whole rest. An empty result becomes Default.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Markers compared without regard to letter case (A-Z).
std::string ExtractBetween(std::string_view s, std::string_view startMark, std::string_view endMark,
                           std::string_view defaultValue = {}, bool emptyIfNoEnd = false);
// Markers compared exactly.
std::string ExtractBetweenCS(std::string_view s, std::string_view startMark, std::string_view endMark,
                             std::string_view defaultValue = {}, bool emptyIfNoEnd = false);
// ExtractBetween, trimmed after Default is applied.
std::string ExtractBetweenTrimmed(std::string_view s, std::string_view startMark, std::string_view endMark,
                                  std::string_view defaultValue = {}, bool emptyIfNoEnd = false);

// StartMark + the text between + EndMark, the markers as the caller spelt
// them. No EndMark (an empty one counts as absent): "" when EmptyIfNoEnd,
// else StartMark + the rest.
std::string ExtractBetweenWithMarkers(std::string_view s, std::string_view startMark, std::string_view endMark,
                                      bool emptyIfNoEnd = false);
// The same, markers compared exactly; From > 0 searches from that position.
std::string ExtractBetweenWithMarkersCS(std::string_view s, std::string_view startMark, std::string_view endMark,
                                        bool emptyIfNoEnd = false, int from = 0);

// For markup that nests ("<div" … "</div>"): after StartMark, every NestMark
// opens one more level and every EndMark closes one; the result is the text
// before the EndMark that closes the first level ("" when it never closes).
std::string ExtractNestedBetween(std::string_view s, std::string_view startMark, std::string_view endMark,
                                 std::string_view nestMark, std::string_view defaultValue = {},
                                 bool emptyIfNoEnd = false);

}  // namespace vlm
