// The CSS of framed boxes on the built site: which of the three built-in
// kinds a page uses, and the rules of the runtime styles for them (all rules
// of a used kind, only the background rule of the others).
#pragma once
#include <string>

namespace vlm {

struct UsedBoxKinds {
  bool kinds[3] = {false, false, false};  // type I, II, III
};

// Sets (never clears) the kinds whose classes the page's HTML uses.
void DetectUsedBoxKinds(const std::string& html, UsedBoxKinds& used);

// From the template's box CSS section (one rule a line): the lines of each
// kind's two class prefixes for a used kind, else its "_bg" rule; with any
// kind used, the ".cim" and ".clr" rules (defaults when the section has none).
std::string RuntimeBoxCss(const std::string& section, const UsedBoxKinds& used);

}  // namespace vlm
