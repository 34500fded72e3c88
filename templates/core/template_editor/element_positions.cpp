/*
 * Rewrites the placing declarations in a CSS rule's body and returns the new body; nothing is
 * stored here. DraggedRuleBody sets a final place, while MovedRuleBody takes one step from the
 * present values and also hands back the script that repeats it in the preview.
 */
#include "templates/core/template_editor/element_positions.h"

#include <algorithm>

#include "foundation/core/css/css_declarations.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/css_value.h"

namespace vlm {
namespace {

bool Has(const std::string& body, const char* name) { return FindAsciiNoCase(body, name) != std::string::npos; }

int PixelValue(const std::string& body, const char* name) {
  return std::atoi(GetCssValue(body, name, false, true).c_str());
}

// Replaces the declaration only when the body has it.
void ReplaceDeclaration(std::string& body, const char* name, const std::string& value) {
  if (!FindCssDeclaration(body, name).empty()) SetCssDeclaration(name, value, false, body, true);
}

}  // namespace

std::string DraggedRuleBody(std::string body, int top, int left) {
  const bool fromLeft = Has(body, "left:");
  const std::string side = FindCssDeclaration(body, fromLeft ? "left" : "right");
  // Written by hand rather than set by name, because a "right" declaration turns into a "left" one
  // here: "right:10px;" dragged to left 30 becomes "left:30px;".
  if (!side.empty()) body.replace(body.find(side), side.size(), "left:" + std::to_string(left) + "px;");
  ReplaceDeclaration(body, "top", std::to_string(top) + "px");
  ReplaceDeclaration(body, "width", "auto");
  if (!FindCssDeclaration(body, "right").empty()) {
    if (Has(body, "left:"))
      SetCssDeclaration("right", "", false, body, true);
    else
      SetCssDeclaration("right", "0", false, body, true);
  }
  return body;
}

std::string MovedRuleBody(const std::string& body, MoveDirection direction, int sideStep, const std::string& selector,
                          std::string& script) {
  script.clear();
  const bool horizontal = direction == MoveDirection::kLeft || direction == MoveDirection::kRight;
  const int sign = direction == MoveDirection::kRight || direction == MoveDirection::kDown ? 1 : -1;
  std::string moved = body;
  // Without absolute placing, only margins can shift the element, so the step goes into the margin
  // shorthand.
  if (!Has(body, "absolute")) {
    const std::string margin = GetCssValue(body, "margin", false, true);
    int sides[4] = {0, 0, 0, 0};  // top right bottom left
    int count = 0;
    for (size_t at = 0; count < 4 && at < margin.size();) {
      const size_t end = margin.find(' ', at);
      const std::string part = margin.substr(at, end == std::string::npos ? std::string::npos : end - at);
      if (!part.empty()) sides[count++] = std::atoi(part.c_str());
      if (end == std::string::npos) break;
      at = end + 1;
    }
    // CSS shorthand filled out to four sides: "5px 10px" gives 5, 10, 5, 10, and a step to the
    // right then writes "5px 10px 5px 11px".
    if (count == 1) sides[1] = sides[2] = sides[3] = sides[0];
    if (count == 2) sides[2] = sides[0], sides[3] = sides[1];
    if (count == 3) sides[3] = sides[1];
    int& changed = horizontal ? sides[3] : sides[0];
    changed = std::max(0, changed + sign);
    moved = RemoveCssDeclarations("margin", moved);
    const std::string value = std::to_string(sides[0]) + "px " + std::to_string(sides[1]) + "px " +
                              std::to_string(sides[2]) + "px " + std::to_string(sides[3]) + "px";
    SetCssDeclaration("margin", value, false, moved);
    script = "$(\"" + selector + "\").css(\"margin\",\"" + value + "\")";
    return moved;
  }
  std::string side = "top";
  int value = PixelValue(body, "top");
  if (horizontal) {
    side = Has(body, "left:") ? "left" : "right";
    // An element held by its right edge moves right when that distance shrinks: with a step of 5,
    // "right:40px" becomes 35px, while "left:40px" becomes 45px.
    value = PixelValue(body, side.c_str()) + (side == "left" ? sign : -sign) * sideStep;
  } else {
    value += sign;
  }
  ReplaceDeclaration(moved, side.c_str(), std::to_string(value) + "px");
  // A body that lacks the declaration comes back unchanged, and the script then stays empty.
  if (moved != body) script = "$(\"" + selector + "\").css(\"" + side + "\"," + std::to_string(value) + ")";
  return moved;
}

}  // namespace vlm
