/*
 * Turns a rule's tag and the room between two edges into the two ends of its line.
 */
#include "content/core/editor_display/rule_geometry.h"

#include <cmath>
#include <cstdlib>

#include "content/core/params/object_params.h"
#include "foundation/core/text/numbers/number_text.h"

namespace vlm {

RuleEnds RuleEndsOf(std::string_view tag, int left, int right) {
  constexpr int kUntaggedInset = 5;
  if (tag.empty()) return {left + kUntaggedInset, right - kUntaggedInset};
  const int align = ParseInt(ParamValue(tag, "align", "2"), 2);
  int width = ParseInt(ParamValue(tag, "width", "-100"), -100);
  // At full width the alignment makes no difference.
  if (width < -99) return {left, right};
  // In a room of 400, -50 gives 200.
  if (width < 0) width = static_cast<int>(std::lround((right - left) * std::abs(width) / 100.0));
  if (align == 0) return {left, left + width};
  if (align == 1) return {right - width, right};
  // That width, centred from 0 to 400, runs from 100 to 300.
  const int start = left + (right - left - width) / 2;
  return {start, start + width};
}

}  // namespace vlm
