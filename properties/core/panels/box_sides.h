// The five texts of a margin or padding panel (all sides, then top, right,
// bottom, left) and the two ways owners tidy them.
#pragma once
#include <string>

namespace vlm::props {

struct BoxSideTexts {
  std::string all, top, right, bottom, left;
};

// Four equal sides (trimmed; four empty ones count) become the all-sides
// text: it takes the top text and the sides are emptied.
void JoinSides(BoxSideTexts& sides);
// Each empty side takes the all-sides text, which stays; nothing happens
// without an all-sides text.
void SplitSides(BoxSideTexts& sides);

}  // namespace vlm::props
