/*
 * Folds four side texts into one or spreads one over the empty sides, in place.
 */
#include "properties/core/panels/box_sides.h"

#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {

void JoinSides(BoxSideTexts& s) {
  const std::string top = Trim(s.top);
  if (Trim(s.right) != top || Trim(s.bottom) != top || Trim(s.left) != top) return;
  // Copied untrimmed, and before the clearing below empties it.
  s.all = s.top;
  s.top.clear();
  s.right.clear();
  s.bottom.clear();
  s.left.clear();
}

void SplitSides(BoxSideTexts& s) {
  if (s.all.empty()) return;
  for (std::string* side : {&s.top, &s.right, &s.bottom, &s.left})
    if (Trim(*side).empty()) *side = s.all;
}

}  // namespace vlm::props
