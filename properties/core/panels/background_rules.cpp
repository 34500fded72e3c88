/*
 * Supplies the choices for the background settings, the steps of a gradient, and the conversion of
 * stored parameters into such choices. Each list is built on its first use and lives until the
 * program ends, so callers may keep the reference. A gradient has four steps whose first and last
 * are its ends; empty colours in the middle two make it a two-stop gradient.
 */
#include "properties/core/panels/background_rules.h"

#include <algorithm>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {
namespace {

bool IsItem(const std::vector<std::string>& items, const std::string& value) {
  return std::find(items.begin(), items.end(), value) != items.end();
}

}  // namespace

const std::vector<std::string>& RepeatItems() {
  static const std::vector<std::string> items{"repeat", "no-repeat", "repeat-x", "repeat-y"};
  return items;
}

const std::vector<std::string>& PositionItems() {
  static const std::vector<std::string> items{"center",      "left",          "top",          "bottom",
                                              "right",       "top left",      "top center",   "top right",
                                              "bottom left", "bottom center", "bottom right", "center center"};
  return items;
}

const std::vector<std::string>& OriginItems() {
  static const std::vector<std::string> items{"", "padding-box", "border-box", "content-box"};
  return items;
}

const std::vector<std::string>& SizeItems() {
  static const std::vector<std::string> items{"", "cover", "contain", "auto"};
  return items;
}

const std::vector<std::string>& GradientItems() {
  static const std::vector<std::string> items{"", "horizontal", "vertical", "diagonal(45)", "diagonal(-45)", "radial"};
  return items;
}

GradientSteps DefaultGradientSteps() {
  return {TCssGradientStep{"ffffff", 100, 0}, TCssGradientStep{"", 100, 45}, TCssGradientStep{"", 100, 55},
          TCssGradientStep{"000000", 100, 100}};
}

// Only the middle colours go; their positions stay.
void MakeTwoStops(GradientSteps& steps) {
  steps[1].Color.clear();
  steps[2].Color.clear();
}

// Each middle step takes the colour of its nearer end. From "ffffff" to "000000" this gives white
// at 0 and 45 and black at 55 and 100, so the change happens between 45 and 55.
void MakeFourSteps(GradientSteps& steps) {
  steps[0].Position = 0;
  steps[1].Position = 45;
  steps[2].Position = 55;
  steps[3].Position = 100;
  steps[1].Color = steps[0].Color;
  steps[2].Color = steps[3].Color;
}

// The value is not checked against PositionItems, so "top%20left" becomes "top left" and a
// position such as "10px 20px" passes as it is.
std::string PositionFromParameter(const std::string& value) {
  const std::string text = ReplaceAll(Trim(value), "%20", " ");
  return text.empty() ? "left" : text;
}

// Unlike a position, this must match an item exactly: "repeat-x" stays, while "Repeat-X" or an
// empty value gives "no-repeat".
std::string RepeatFromParameter(const std::string& value) {
  const std::string text = Trim(value);
  return IsItem(RepeatItems(), text) ? text : "no-repeat";
}

}  // namespace vlm::props
