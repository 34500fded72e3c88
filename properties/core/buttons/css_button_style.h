// The style text of a CSS button: four blocks, the box ("<button_css>"),
// the caption ("<font_css>") and their hover forms, as the button dialog
// writes them and the page writer turns them into the button's rules.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct CssButtonCss {
  std::string button;      // background, shadow, radius, border, padding, margins
  std::string fixedWidth;  // the "Fixed Width" box: "" for none
  std::string font;        // caption font and text shadow
  std::string hover;       // hover background, shadow and border
  std::string hoverFont;   // hover caption font and text shadow
  std::string signClass;   // the icon's class ("&sign_class=" after the blocks)

  bool operator==(const CssButtonCss&) const = default;
};

// A missing block reads as "". The fixed width is taken from ";width:" up
// to the next ";" (a "border-width:" never counts) and left out of `button`.
CssButtonCss LoadButtonCss(std::string_view style);
// The four blocks; the icon class is not part of them.
std::string GetButtonCss(const CssButtonCss& css);

}  // namespace vlm::props
