/*
 * Converts colour values to and from hex text and derives lighter, darker, mixed and contrasting
 * colours. The variants work channel by channel through MapChannels and put the result together
 * again. System colours are looked up in one table that SetSystemColor changes for the whole
 * program, so later lightening, darkening and contrast results follow it.
 */
#include "foundation/core/colours/colours.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

struct SystemColorEntry {
  TColor system;
  TColor rgb;
};

// The desktop colours the program reads; the user interface may replace the
// values with its palette's.
SystemColorEntry gSystemColors[] = {
    {clWindowText, clBlack}, {clWindow, clWhite},       {clBtnFace, 0xF0F0F0},
    {clBtnShadow, 0xA0A0A0}, {clBtnHighlight, clWhite},
};

TColor MapChannels(TColor color, int (*map)(int channel, int amount), int amount) {
  return RGBToColor(map(RedOf(color), amount), map(GreenOf(color), amount), map(BlueOf(color), amount));
}

}  // namespace

TColor ResolveColor(TColor color) {
  if (!IsSystemColor(color)) return color;
  for (const SystemColorEntry& entry : gSystemColors)
    if (entry.system == color) return entry.rgb;
  // A system colour that is not in the table reads as black.
  return clBlack;
}

void SetSystemColor(TColor systemColor, TColor rgb) {
  // Only listed system colours can be set; another value changes nothing.
  for (SystemColorEntry& entry : gSystemColors)
    if (entry.system == systemColor) entry.rgb = rgb;
}

std::string ColorToHtml(TColor color) {
  std::string hex;
  for (std::uint8_t channel : {RedOf(color), GreenOf(color), BlueOf(color)}) AppendHexByte(hex, channel);
  return hex;
}

TColor HtmlToColor(std::string_view text) {
  if (SameTextAscii(text, "none") || TrimView(text).empty()) return clNone;

  std::string s;
  if (text.size() == 3) {  // short form, counted before quotes and "#" go
    for (char c : text) s.append(2, c);
  } else {
    s = text;
  }
  // Quotes go before the trim, so blanks inside them are cut off as well.
  std::erase(s, '"');
  if (const size_t hash = s.find('#'); hash != std::string::npos) s.erase(hash, 1);
  s = Trim(s);

  // RRGGBB becomes BBGGRR, the digit order of the value; a text of another
  // length keeps what its pairs give.
  auto pair = [&s](size_t from) { return from < s.size() ? s.substr(from, 2) : std::string(); };
  // "FF8000" gives "00" + "80" + "FF", read as 0080FF with red in the low byte. At most six digits
  // remain, so the value never reaches the marker bits of a system colour.
  const std::string digits = pair(4) + pair(2) + pair(0);

  // Read from the last digit back: junk before the first digit read is
  // skipped, junk after it ends the number.
  TColor value = 0;
  TColor weight = 1;
  bool anyDigit = false;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int digit = HexDigitValue(*it);
    if (digit < 0) {
      if (anyDigit) break;
      continue;
    }
    value += digit * weight;
    weight *= 16;
    anyDigit = true;
  }
  return value;
}

double ContrastRatio(TColor a, TColor b) {
  const auto luminance = [](TColor color) {
    const auto channel = [](int byte) {
      const double v = byte / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const TColor rgb = ResolveColor(color);
    return 0.2126 * channel(RedOf(rgb)) + 0.7152 * channel(GreenOf(rgb)) + 0.0722 * channel(BlueOf(rgb));
  };
  const double la = luminance(a), lb = luminance(b);
  // The 0.05 keeps the divisor above zero; black against white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ContrastTextColor(TColor color) {
  // A tie gives black. Pure blue has luminance 0.0722, so white scores about 8.6 and black about
  // 2.4, and white is chosen.
  return ContrastRatio(color, clWhite) > ContrastRatio(color, clBlack) ? clWhite : clBlack;
}

TColor LightenColor(TColor color, int amount) {
  return MapChannels(
      ResolveColor(color), [](int c, int a) { return ClampByte(c + a); }, amount);
}

TColor DarkenColor(TColor color, int amount) {
  return MapChannels(
      ResolveColor(color), [](int c, int a) { return ClampByte(c - a); }, amount);
}

TColor MixWithWhite(TColor color, int amount, int fallbackAmount) {
  if (color == clBlack) return 0x242424;
  if (color == clWhite || color == clNone) return 0xE2E2E2;
  // A channel of 64 with amount 128 becomes 64 + 128 * 191 / 255 = 159; amount 255 reaches white.
  const TColor mixed = MapChannels(
      color, [](int c, int a) { return ClampByte(c + a * (255 - c) / 255); }, amount);
  // The second call passes 0 as its fallback, so there is one retry at most.
  if (mixed == clBlack && fallbackAmount != 0) return MixWithWhite(color, fallbackAmount, 0);
  return mixed;
}

}  // namespace vlm
