/*
 * Matches names against "*" and "?" masks and splits a mask path at its last "/". MatchesMask
 * tries the mask as given first and only then the ".*" rule.
 */
#include "foundation/core/files/paths/wildcard.h"

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

// Glob match with one backtrack point per star, linear in practice.
bool Glob(std::string_view name, std::string_view mask) {
  size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && AsciiLowerChar(mask[m]) == AsciiLowerChar(name[n])))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes behind it. With
      // "abcb" and "*b" the first "b" fits, "c" does not, and the star grows to "abc".
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (Glob(name, mask)) return true;
  // "readme" against "read*.*" is tried again as "read*".
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && name.find('.') == std::string_view::npos)
    return Glob(name, mask.substr(0, mask.size() - 2));
  return false;
}

FolderMask SplitFolderMask(std::string_view maskPath) {
  const size_t slash = maskPath.find_last_of('/');
  if (slash == std::string_view::npos) return {std::string(), std::string(maskPath)};
  return {std::string(maskPath.substr(0, slash + 1)), std::string(maskPath.substr(slash + 1))};
}

}  // namespace vlm
