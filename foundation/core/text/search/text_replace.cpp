/*
 * Finds a text, exactly or with A-Z folded, and rebuilds the string around the hits. The copying
 * and the in-place replacers share one search and one rebuilding loop and differ in whether the
 * result is a new string or S itself. The marker routines locate a block first, then either pass
 * its full text to the replacers or splice it out directly. A scan resumes behind the text just
 * matched, so inserted text is searched again only by the routines that make several passes.
 */
#include "foundation/core/text/search/text_replace.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

size_t Find(std::string_view s, std::string_view needle, size_t from, bool ignoreCase) {
  // FindText reports an empty needle as found at `from`, which would keep the replace-all loop
  // inserting New without ever advancing; npos here makes an empty Old a no-op in both modes.
  if (needle.empty()) return std::string::npos;
  return ignoreCase ? FindAsciiNoCase(s, needle, from) : FindText(s, needle, from);
}

// S with Old replaced from its first place At on.
std::string ReplaceFrom(std::string_view s, size_t at, std::string_view oldText, std::string_view newText, bool all,
                        bool ignoreCase) {
  std::string out;
  out.reserve(s.size() + newText.size());
  size_t pos = 0;
  // Replacing "-" by "+" in "a-b-c" finds 1, then 3: the loop appends "a+" and "b+", and the tail
  // "c" follows after it.
  for (; at != std::string::npos; at = Find(s, oldText, pos, ignoreCase)) {
    (out += s.substr(pos, at - pos)) += newText;
    pos = at + oldText.size();
    if (!all) break;
  }
  out += s.substr(pos);
  return out;
}

std::string Replace(std::string_view s, std::string_view oldText, std::string_view newText, bool all, bool ignoreCase) {
  const size_t at = Find(s, oldText, 0, ignoreCase);
  if (at == std::string::npos) return std::string(s);
  return ReplaceFrom(s, at, oldText, newText, all, ignoreCase);
}

// Most markers a page pass replaces occur once: S is then changed where it
// is, without a new copy of the page; otherwise the result is made beside S.
// Old and New may look into S (a replace in place copes with New there).
bool ReplaceIn(std::string& s, std::string_view oldText, std::string_view newText, bool all, bool ignoreCase) {
  const size_t at = Find(s, oldText, 0, ignoreCase);
  if (at == std::string::npos) return false;
  // The second search starts behind the first hit, so overlapping hits do not count: "aa" in "aaa"
  // is a single hit and is replaced in place.
  if (!all || Find(s, oldText, at + oldText.size(), ignoreCase) == std::string::npos) {
    s.replace(at, oldText.size(), newText.data(), newText.size());
    return true;
  }
  // ReplaceFrom finishes its own string before the assignment, so Old and New stay readable even
  // when they look into S.
  s = ReplaceFrom(s, at, oldText, newText, all, ignoreCase);
  return true;
}

std::string Joined(std::string_view a, std::string_view b, std::string_view c, std::string_view d = {}) {
  std::string out;
  out.reserve(a.size() + b.size() + c.size() + d.size());
  (((out += a) += b) += c) += d;
  return out;
}

}  // namespace

std::string ReplaceAll(std::string_view s, std::string_view oldText, std::string_view newText) {
  return Replace(s, oldText, newText, true, false);
}
std::string ReplaceAllNoCase(std::string_view s, std::string_view oldText, std::string_view newText) {
  return Replace(s, oldText, newText, true, true);
}
std::string ReplaceFirst(std::string_view s, std::string_view oldText, std::string_view newText) {
  return Replace(s, oldText, newText, false, false);
}
std::string ReplaceFirstNoCase(std::string_view s, std::string_view oldText, std::string_view newText) {
  return Replace(s, oldText, newText, false, true);
}

bool ReplaceAllIn(std::string& s, std::string_view oldText, std::string_view newText) {
  return ReplaceIn(s, oldText, newText, true, false);
}
bool ReplaceAllNoCaseIn(std::string& s, std::string_view oldText, std::string_view newText) {
  return ReplaceIn(s, oldText, newText, true, true);
}
bool ReplaceFirstIn(std::string& s, std::string_view oldText, std::string_view newText) {
  return ReplaceIn(s, oldText, newText, false, false);
}
bool ReplaceFirstNoCaseIn(std::string& s, std::string_view oldText, std::string_view newText) {
  return ReplaceIn(s, oldText, newText, false, true);
}

bool TakeOutFirstNoCase(std::string& s, std::string_view part) {
  const size_t at = FindAsciiNoCase(s, part);
  if (at == std::string::npos) return false;
  s.erase(at, part.size());
  return true;
}

std::string ReplaceBetween(std::string_view s, std::string_view startMark, std::string_view endMark,
                           std::string_view newContent) {
  // The block is searched for again by its whole text, marks included, so the first place holding
  // that text in any case is rewritten. An empty `old` makes this the two marks side by side; if
  // they are not there, S comes back as it was.
  const std::string old = ExtractBetween(s, startMark, endMark);
  return ReplaceFirstNoCase(s, Joined(startMark, old, endMark), Joined(startMark, newContent, endMark));
}

std::string SetBetween(std::string_view s, std::string_view startMark, std::string_view endMark,
                       std::string_view newContent, std::string_view anchor) {
  const std::string old = ExtractBetween(s, startMark, endMark);
  // An empty `old` can mean an empty block or no block at all; looking for the two marks side by
  // side tells these apart. Without a block, a missing or empty anchor leaves S unchanged and
  // NewContent is not inserted.
  if (old.empty() && FindAsciiNoCase(s, Joined(startMark, endMark, {})) == std::string::npos)
    return ReplaceFirstNoCase(s, anchor, Joined(startMark, newContent, endMark, anchor));
  return ReplaceFirstNoCase(s, Joined(startMark, old, endMark), Joined(startMark, newContent, endMark));
}

std::string ReplaceMarkedBlocks(std::string_view s, std::string_view startMark, std::string_view endMark,
                                std::string_view replacement, bool firstOnly) {
  std::string out;
  size_t at = 0;
  // An empty mark on either side replaces nothing: an empty StartMark skips the loop, and an empty
  // EndMark is never found.
  while (!startMark.empty()) {
    const size_t open = FindAsciiNoCase(s, startMark, at);
    if (open == std::string::npos) break;
    // Starting behind the start mark lets both marks be the same text: with "%" for both, "a%b%c"
    // opens at 1, closes at 3 and goes on from 4.
    const size_t close = FindAsciiNoCase(s, endMark, open + startMark.size());
    if (close == std::string::npos) break;
    out.append(s.substr(at, open - at)).append(replacement);
    at = close + endMark.size();
    if (firstOnly) break;
  }
  return out.append(s.substr(at));
}

// Each of the three forms is a case of Old: a text without Old in any case
// keeps all of them out, found in one search.
std::string ReplaceAllCases(std::string_view s, std::string_view oldText, std::string_view newText) {
  if (FindAsciiNoCase(s, oldText) == std::string::npos) return std::string(s);
  // Later passes also see what earlier ones put in: Old "Ab" with New "ab!" turns "Ab" into "ab!"
  // and then "ab!!". A mixed form such as "aB" gets past the search above but is left as it is.
  std::string out = ReplaceAll(s, oldText, newText);
  out = ReplaceAll(out, LowerAscii(oldText), newText);
  return ReplaceAll(out, UpperAscii(oldText), newText);
}

void ReplaceAllCasesIn(std::string& s, std::string_view oldText, std::string_view newText) {
  if (FindAsciiNoCase(s, oldText) == std::string::npos) return;
  // The case forms are copies: Old may look into S.
  const std::string lower = LowerAscii(oldText), upper = UpperAscii(oldText);
  // New is copied as well, because the first pass may overwrite the bytes it looks at before the
  // later passes use it.
  const std::string replacement(newText);
  ReplaceAllIn(s, oldText, replacement);
  ReplaceAllIn(s, lower, replacement);
  ReplaceAllIn(s, upper, replacement);
}

std::string ReplaceFirstAnyCase(std::string_view s, std::string_view oldText, std::string_view newText) {
  if (FindAsciiNoCase(s, oldText) == std::string::npos) return std::string(s);
  for (const std::string& form : {std::string(oldText), LowerAscii(oldText), UpperAscii(oldText)}) {
    // A form counts as used only if the text really changed: with Old and New both "Ab", "Ab ab"
    // is the same after the first form, and the lower-case form then gives "Ab Ab".
    std::string out = ReplaceFirst(s, form, newText);
    if (out != s) return out;
  }
  return std::string(s);
}

std::string ReplaceUntilGone(std::string_view s, std::string_view oldText, std::string_view newText) {
  if (oldText.empty() || newText.size() >= oldText.size()) return ReplaceAllNoCase(s, oldText, newText);
  // The search restarts at the front each time because a replacement can join with text before it:
  // taking "ab" out of "xaabb" leaves "xab", then "x".
  std::string out(s);
  // Each pass shortens the text, so the loop ends.
  for (size_t at; (at = FindAsciiNoCase(out, oldText)) != std::string::npos;) out.replace(at, oldText.size(), newText);
  return out;
}

}  // namespace vlm
