// Single colours: the 32-bit colour value ($00BBGGRR, red in the low byte)
// and the six-digit hex text (RRGGBB, no "#") that settings, CSS and
// templates carry, plus lighter, darker and contrasting variants.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vlm {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
// No colour; written "none" in texts and settings.
inline constexpr TColor clNone = 0x1FFFFFFF;

// System colours: a marker bit and the index of the desktop's colour.
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clBtnHighlight = 0x80000014;

constexpr bool IsSystemColor(TColor color) { return (color & 0xFF000000u) == 0x80000000u; }
// The RGB value of a system colour (black, white and F0F0F0 until the user
// interface sets its palette's values); other colours are returned as they are.
TColor ResolveColor(TColor color);
void SetSystemColor(TColor systemColor, TColor rgb);

constexpr std::uint8_t RedOf(TColor color) { return color & 0xFF; }
constexpr std::uint8_t GreenOf(TColor color) { return (color >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor color) { return (color >> 16) & 0xFF; }
constexpr TColor RGBToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return r + g * 256u + b * 65536u; }
inline void SplitColor(TColor color, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
  r = RedOf(color);
  g = GreenOf(color);
  b = BlueOf(color);
}
constexpr int ClampByte(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// Six upper-case hex digits RRGGBB; system colours and clNone are not resolved.
std::string ColorToHtml(TColor color);
// Reads a hex colour text leniently ("#", quotes, blanks, three-digit short
// form, "none"); never fails.
TColor HtmlToColor(std::string_view text);

// The contrast of two colours as the web's accessibility rules measure it,
// 1 to 21.
double ContrastRatio(TColor a, TColor b);
// Black or white, whichever contrasts more with the colour.
TColor ContrastTextColor(TColor color);
// Amount added to (subtracted from) each channel, limited to 0..255.
TColor LightenColor(TColor color, int amount);
TColor DarkenColor(TColor color, int amount);
// Moves a colour towards white by Amount/255 of the distance (block and list
// backgrounds); black and white get fixed greys, and a result of black is
// retried with FallbackAmount when that is not 0.
TColor MixWithWhite(TColor color, int amount, int fallbackAmount);

}  // namespace vlm
