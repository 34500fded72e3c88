// Where a horizontal rule runs in the editor: its tag's "&align=" (0 left,
// 1 right, 2 centre) and "&width=" (pixels, or -1 to -99 percent of the
// room; -100 the full width). An untagged rule keeps 5 pixels off each end.
#pragma once
#include <string_view>

namespace vlm {

struct RuleEnds {
  int left = 0, right = 0;
};

RuleEnds RuleEndsOf(std::string_view tag, int left, int right);

}  // namespace vlm
