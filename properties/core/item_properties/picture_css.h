// The CSS side of a picture's parameters as the item properties dialog
// shows it on its panels (radius, border, margins, shadow, transform,
// transitions, float and vertical alignment), and the preset text the
// dialog saves from them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlm::props {

struct PictureCssValues {
  std::string radiusCss, shadowCss, transformCss, transitionsCss;
  // The border panel's CSS; without "bordercss=" the older keys fill the
  // all-sides row instead.
  std::optional<std::string> borderCss;
  std::optional<std::uint32_t> oldBorderColour;  // "&BCOLOR=", a colour number
  int oldBorderStyle = 2;                        // entry of the all-sides style list
  std::string oldBorderWidth;
  // The margin panel's CSS; without "margincss=" the sides from the older
  // spacing keys.
  std::optional<std::string> marginCss;
  std::string marginTop, marginRight, marginBottom, marginLeft;
  int vAlignIndex = 0;  // entry of the vertical-alignment list; -1 selects none
  int floatCode = 0;    // 0 none, 1 left, 2 right
};

// AlignCode: the item's alignment (0 default, 1 float left, 2 float right,
// 3..10 the vertical alignments "top".."super"); -1 for a preset, which
// leaves the vertical alignment unselected. "&FLOAT=" wins over the code.
PictureCssValues LoadPictureCss(std::string_view params, int alignCode);

struct PictureCssTexts {
  std::string radiusCss, marginCss, borderCss, shadowCss, transformCss, transitionsCss;
  int floatCode = 0;
};

// The preset text: every panel's CSS under its key, then the float.
std::string GetPictureCss(const PictureCssTexts& css);

// "none", "left" or "right".
std::string FloatName(int floatCode);

}  // namespace vlm::props
