/*
 * Reads shadows, transitions and transforms out of CSS text into records. Each reader lower-cases
 * the text, takes one declaration's value and assigns its parts, by position for shadows and
 * transitions and by function name for transforms. The result tells whether the property was
 * found, not whether its values made sense.
 */
#include "foundation/core/css/css_effects_parse.h"

#include <string>

#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_declarations.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// The declaration's value with its blanks turned into bars, and its fields.
struct BarValue {
  // Fields are numbered from 1 and Count gives the bars, one less than the fields: "2px 2px 4px
  // #000" has Count 3 and its colour in field 4.
  std::string bars;
  explicit BarValue(std::string_view value) : bars(ReplaceAll(value, " ", "|")) {}
  int Count() const { return CountChar('|', bars); }
  std::string Field(int n) const { return GetFieldBy(bars, n, '|'); }
  std::string Length(int n) const { return StripPx(Field(n)); }
  std::string Colour(int n) const { return ReplaceFirst(Field(n), "#", ""); }
  bool HasColour() const { return Contains(bars, "#") || Contains(bars, "rgba("); }
};

// The whole number before "deg" after Function (any case), or 0.
int Degrees(std::string_view text, std::string_view function, bool& found) {
  if (FindAsciiNoCase(text, function) == std::string::npos) return 0;
  // Found is set here but not reset, so one flag can gather the result of several calls. A
  // function that is present with 0 degrees still counts as found.
  found = true;
  return ParseInt(ExtractBetweenTrimmed(text, function, "deg"), 0);
}

// A colour field that holds rgba() becomes its hex digits and alpha.
void ReadRgbaColour(std::string& color, int& alpha) {
  // The copy keeps the text being read apart from the colour being written, which are the same
  // string for the caller.
  std::string text = color;
  ReadCssRgba(text, color, alpha);
}

}  // namespace

bool ParseCssTextShadow(std::string_view css, TCssTextShadowStyle& shadow) {
  shadow.HOffset.clear();
  shadow.VOffset.clear();
  shadow.Blur.clear();
  shadow.Color.clear();
  // Full opacity is the default; a colour without rgba() leaves it at 100.
  shadow.Alpha = 100;
  const std::string text = LowerAscii(css);
  if (!Contains(text, "text-shadow")) return false;
  const BarValue value(CssDeclarationValue(text, "text-shadow"));
  shadow.HOffset = value.Length(1);
  shadow.VOffset = value.Length(2);
  if (value.Count() == 3) {
    shadow.Blur = value.Length(3);
    shadow.Color = value.Colour(4);
  } else if (value.Count() == 2) {
    // The third of three fields may be either: "2px 2px #333" sets Color to "333", "2px 2px 4px"
    // sets Blur to "4".
    if (value.HasColour())
      shadow.Color = value.Colour(3);
    else
      shadow.Blur = value.Length(3);
  }
  if (Contains(shadow.Color, "rgba")) ReadRgbaColour(shadow.Color, shadow.Alpha);
  return true;
}

bool ParseCssBoxShadow(std::string_view css, TCssBoxShadowStyle& shadow) {
  shadow = TCssBoxShadowStyle{};
  const std::string text = LowerAscii(css);
  if (!Contains(text, "box-shadow")) return false;
  std::string declared = CssDeclarationValue(text, "box-shadow");
  if (Contains(declared, "inset")) {
    shadow.Inset = 1;
    // Cutting "inset" from the middle leaves two blanks, which would make an empty field and shift
    // the ones behind it; at either end it leaves one blank for Trim.
    declared = Trim(ReplaceAll(ReplaceAll(declared, "inset", ""), "  ", " "));
  }
  const BarValue value(declared);
  shadow.HOffset = value.Length(1);
  shadow.VOffset = value.Length(2);
  // The offsets come first, and the number of bars settles the rest. With three bars, "2px 2px 4px
  // #000" ends in a colour and "2px 2px 4px 1px" in a spread.
  switch (value.Count()) {
    case 4:
      shadow.Blur = value.Length(3);
      shadow.Spread = value.Length(4);
      shadow.Color = value.Colour(5);
      break;
    case 3:
      shadow.Blur = value.Length(3);
      if (value.HasColour())
        shadow.Color = value.Colour(4);
      else
        shadow.Spread = value.Length(4);
      break;
    case 2:
      if (value.HasColour())
        shadow.Color = value.Colour(3);
      else
        shadow.Blur = value.Length(3);
      break;
    default: break;
  }
  if (Contains(shadow.Color, "rgba")) ReadRgbaColour(shadow.Color, shadow.Alpha);
  return true;
}

bool ParseCssTransition(std::string_view css, TCssTransition& transition) {
  const std::string text = LowerAscii(css);
  transition.Target.clear();
  const std::string declaration = ExtractBetweenTrimmed(text, "transition", ";");
  if (declaration.empty()) {
    transition = TCssTransition{};
    transition.Duration = 2;
    return false;
  }
  const size_t colon = declaration.find(':');
  const std::string value =
      colon == std::string::npos ? std::string() : Trim(std::string_view(declaration).substr(colon + 1));
  // A declaration with nothing after its colon counts as found: Target is already empty, but the
  // other fields keep what the caller had in them.
  if (value.empty()) return true;
  // Counterpart of BuildCssTransition: "opacity 2s ease 0s 50" gives Property "opacity", Duration
  // 2, Timing "ease", Delay 0 and Target "50". A missing timing becomes "ease", the word the
  // builder fills in as well.
  const auto word = [&](int n) { return GetFieldBy(value, n, ' '); };
  transition.Property = word(1);
  transition.Duration = ParseInt(ReplaceFirst(word(2), "s", ""), 0);
  transition.Timing = word(3).empty() ? "ease" : word(3);
  transition.Delay = ParseInt(ReplaceFirst(word(4), "s", ""), 0);
  transition.Target = word(5);
  return true;
}

bool ParseCssTransform(std::string_view css, TCssTransform& transform) {
  // Reading stops at the first ";", so a -webkit- copy written behind the standard declaration is
  // not looked at. The function names below are in lower case to match the lowered text.
  const std::string text = ExtractBetween(LowerAscii(css), "transform", ";");
  bool found = false;
  transform.Rotate = Degrees(text, "rotate(", found);
  // 0 stands for no scale, as in BuildCssTransform, which leaves out a scale of 0.
  transform.Scale = 0;
  if (Contains(text, "scale(")) {
    transform.Scale = ParseFloat(ExtractBetweenTrimmed(text, "scale(", ")"), 0);
    found = true;
  }
  transform.SkewX = Degrees(text, "skewx(", found);
  transform.SkewY = Degrees(text, "skewy(", found);
  return found;
}

}  // namespace vlm
