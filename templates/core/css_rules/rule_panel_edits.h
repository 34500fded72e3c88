// Writing the property panels' values into the body of one CSS rule: only
// the panels the user changed since the rule was loaded touch it, each
// replacing the declarations it owns and leaving every other one alone.
#pragma once
#include <optional>
#include <string>

#include "properties/core/panels/box_sides.h"

namespace vlm {

struct RulePositionEdit {
  std::string position;  // "static" removes the declaration
  std::string left, top, right, bottom, zIndex, width, height;
  std::string clear, floating;
};

struct RuleDisplayEdit {
  std::string overflow, display;
  std::string direction;  // "left to right", "right to left", "unspecified"
  int opacity = 100;      // percent
};

// Each member is set when its panel was changed: the panel's CSS, or its
// values where the rule takes them one by one.
struct RulePanelEdits {
  std::optional<RulePositionEdit> position;
  std::optional<props::BoxSideTexts> margin, padding;
  std::optional<std::string> transform, background, borderRadius, boxShadow, textShadow, transitions, border, font;
  std::optional<RuleDisplayEdit> display;
};

// Body with the changed panels' declarations in place.
std::string ApplyPanelsToRule(std::string body, const RulePanelEdits& edits);

// Body with the font declarations of the font panel's CSS (an absent one is
// removed).
std::string MergeFontCss(const std::string& fontCss, std::string body);

}  // namespace vlm
