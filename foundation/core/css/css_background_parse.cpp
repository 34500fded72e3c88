/*
 * Fills a background record from CSS text. ParseCssBackground first reads the longhand
 * declarations, then either takes a gradient apart into its stops and returns, or lets the
 * shorthand add to and override what the longhands gave. The shorthand reader works by removal:
 * each part it recognises is cut out of the working text, and what is left at the end counts as
 * the position. This makes the order of its steps part of the logic.
 */
#include "foundation/core/css/css_background_parse.h"

#include <string>

#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_declarations.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// The values of every declaration whose name begins with "background", in
// text order, each with its ";" (the last without one when the text ends
// without). Each is cut out before the next is sought, so scanning forward
// finds the same ones.
std::string BackgroundValues(std::string_view css) {
  std::string values;
  for (size_t at = FindAsciiNoCase(css, "background"); at != std::string::npos;
       at = FindAsciiNoCase(css, "background", at)) {
    const size_t end = css.find(';', at);
    const std::string_view declaration = css.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const size_t colon = declaration.find(':');
    if (colon != std::string::npos) values += Trim(declaration.substr(colon + 1));
    if (end == std::string::npos) break;
    // The ";" is put back because ReadGradient looks for ");" as the end of the gradient.
    values += ';';
    at = end + 1;
  }
  return values;
}

// The defaults form a two-stop gradient from white at 0 to black at 100. The empty colours of the
// middle stops are what marks them as unused when a gradient is built.
void ResetStops(TCssBgStyle& bg) {
  bg.Step1 = {"ffffff", 100, 0};
  bg.Step2 = {"", 100, 45};
  bg.Step3 = {"", 100, 55};
  bg.Step4 = {"000000", 100, 100};
}

std::string GradientTypeOf(std::string& stops) {
  if (Contains(stops, "to bottom") || Contains(stops, "top")) return "vertical";
  if (Contains(stops, "to right") || Contains(stops, "left")) return "horizontal";
  // "-45deg" must be tested before "45deg", which it contains.
  if (Contains(stops, "-45deg")) return "diagonal(-45)";
  if (Contains(stops, "135deg") || Contains(stops, "45deg")) return "diagonal(45)";
  if (Contains(stops, "ellipse")) {
    // The prefixed radial form starts "center, ellipse cover,". Without "center," one field stands
    // in front of the stops, just as "top," does in a linear gradient, so ReadGradient can number
    // the fields alike.
    stops = ReplaceFirst(stops, "center,", "");
    return "radial";
  }
  return {};
}

// A stop written as "#rrggbb P%", or as "rgba(…) P%" when WithRgba.
TCssGradientStep ReadStop(std::string field, bool withRgba) {
  TCssGradientStep step;
  // "#ff0000 45%" gives colour ff0000 and position 45: the number is what stands between the blank
  // and the "%". A position in px cannot be turned into a percentage here and reads as 100.
  step.Position = Contains(field, "px") ? 100 : ParseInt(ExtractBetween(field, withRgba ? ") " : " ", "%"), 0);
  if (withRgba)
    ReadCssRgba(field, step.Color, step.Alpha);
  else
    step.Color = ExtractBetween(field, "#", " ");
  return step;
}

void ReadGradient(std::string_view css, TCssBgStyle& bg) {
  std::string stops = ExtractBetween(BackgroundValues(css), "-gradient(", ");");
  if (const std::string type = GradientTypeOf(stops); !type.empty()) bg.GradientType = type;
  const bool withRgba = Contains(stops, "rgba");
  // rgba() has commas of its own, so such a list is split in front of each "rgba" instead.
  // "top,rgba(1,2,3,0.5) 0%,rgba(4,5,6,1) 100%" gets two bars, as many as "top,#aaaaaa 0%,#bbbbbb
  // 100%" does.
  const std::string list = withRgba ? ReplaceAll(stops, "rgba", "|rgba") : ReplaceAll(stops, ",", "|");
  const auto field = [&](int n) {
    const std::string text = GetFieldBy(list, n, '|');
    // A blank left in front of "#" would be taken by ReadStop for the one before the position.
    return withRgba ? text : Trim(text);
  };
  // Field 1 holds the direction, so the stops start at field 2. With fewer than two separators the
  // stops from ResetStops stay.
  const int count = CountChar('|', list);
  if (count == 2) {
    bg.Step1 = ReadStop(field(2), withRgba);
    bg.Step4 = ReadStop(field(3), withRgba);
  } else if (count == 3) {
    bg.Step1 = ReadStop(field(2), withRgba);
    bg.Step2 = ReadStop(field(3), withRgba);
    bg.Step3 = ReadStop(field(4), withRgba);
    // Three stops fill the four-stop record by using the last one twice.
    bg.Step4 = bg.Step3;
  } else if (count > 3) {
    bg.Step1 = ReadStop(field(2), withRgba);
    bg.Step2 = ReadStop(field(3), withRgba);
    bg.Step3 = ReadStop(field(4), withRgba);
    bg.Step4 = ReadStop(field(5), withRgba);
  }
}

// "white" and "black" as written, taken out of W.
void TakeNamedColour(std::string& w, std::string& color) {
  for (const char* name : {"white", "black"})
    if (TakeOutFirstNoCase(w, name)) color = name;
}

// The colour from "#" to the next blank, taken out of W.
std::string TakeHexColour(std::string& w) {
  // With no blank after it, the colour runs to the end of the text.
  const size_t hash = w.find('#');
  if (hash == std::string::npos) return {};
  const size_t blank = w.find(' ', hash);
  std::string colour = w.substr(hash, blank == std::string::npos ? std::string::npos : blank - hash);
  w.erase(hash, colour.size());
  return colour;
}

// Repeat is the background-repeat written beside the shorthand, which a
// missing repeat keyword falls back to before the default.
void ReadShorthand(std::string w, TCssBgStyle& bg, bool noDefaults, const std::string& repeat) {
  // The picture goes first because its address may hold words sought below: "url(left.png)" would
  // otherwise yield a position.
  if (const size_t url = FindAsciiNoCase(w, "url("); url != std::string::npos) {
    const size_t close = w.find(')', url);
    const size_t length = close == std::string::npos ? std::string::npos : close + 1 - url;
    bg.Image = w.substr(url, length);
    w.erase(url, length);
  }
  bg.Repeat = !repeat.empty() || noDefaults ? repeat : "repeat";
  // "repeat" comes last as the other three contain it; taken first, it would leave "no-" or "-x"
  // behind in the text.
  for (const char* repeat : {"no-repeat", "repeat-x", "repeat-y", "repeat"}) {
    if (TakeOutFirstNoCase(w, repeat)) {
      bg.Repeat = repeat;
      break;
    }
  }
  if (TakeOutFirstNoCase(w, "fixed")) {
    bg.Attachment = "fixed";
  } else {
    // Written "scroll" is no position, also where it is not reported.
    const bool scroll = TakeOutFirstNoCase(w, "scroll");
    bg.Attachment = scroll && !noDefaults ? "scroll" : "";
  }
  // Keywords are collected in the order of this list, not of the text: "left top" is stored as
  // "top left".
  for (const char* word : {"top", "bottom", "left", "center", "right"}) {
    if (!TakeOutFirstNoCase(w, word)) continue;
    if (!bg.Position.empty() && bg.Position.back() != ' ') bg.Position += ' ';
    bg.Position += std::string(word) + " ";
  }
  bg.Position = Trim(bg.Position);
  ReadCssRgba(w, bg.Color, bg.Alpha);  // "rgba(" in any case, as the shorthand was recognised
  // A hex colour replaces one read from rgba(), and a named colour replaces both.
  if (Contains(w, "#")) bg.Color = TakeHexColour(w);
  TakeNamedColour(w, bg.Color);
  // By now only lengths should be left, such as "10px 20px", and they replace the position found
  // so far.
  if (!TrimView(w).empty()) bg.Position = Trim(w);
}

// "#" dropped, "white" and "black" as hex digits.
std::string HexOf(std::string_view color) {
  std::string hex = ReplaceFirst(color, "#", "");
  if (SameTextAscii(hex, "white")) return "FFFFFF";
  if (SameTextAscii(hex, "black")) return "000000";
  return hex;
}

}  // namespace

bool ParseCssBackground(std::string_view css, TCssBgStyle& bg, bool noDefaults) {
  bg.Color = CssDeclarationValue(css, "background-color");
  bg.Image = CssDeclarationValue(css, "background-image");
  bg.Position = CssDeclarationValue(css, "background-position");
  bg.Origin = CssDeclarationValue(css, "background-origin");
  bg.Size = CssDeclarationValue(css, "background-size");
  bg.Alpha = 100;
  ResetStops(bg);
  if (Contains(css, "-gradient(")) {
    ReadGradient(css, bg);
    return true;
  }
  const std::string value = CssDeclarationValue(css, "background");
  // A shorthand without any of these, such as "none", is not taken apart; the longhand values
  // stand, yet the result is still true.
  if (Contains(value, "#") || FindAsciiNoCase(value, "url") != std::string::npos ||
      FindAsciiNoCase(value, "rgba") != std::string::npos)
    ReadShorthand(value, bg, noDefaults, CssDeclarationValue(css, "background-repeat"));
  // Repeat and attachment from the shorthand win; their longhands only fill a gap.
  if (bg.Repeat.empty()) bg.Repeat = CssDeclarationValue(css, "background-repeat");
  if (bg.Attachment.empty()) bg.Attachment = CssDeclarationValue(css, "background-attachment");
  // The record holds the bare address: "url(a.png)" becomes "a.png".
  bg.Image = ExtractBetween(bg.Image, "url(", ")");
  bg.Color = HexOf(bg.Color);
  return !value.empty();
}

void ParseCssBackgroundColorPos(std::string_view css, TCssBgStyle& bg) {
  bg.HoverAlpha = 100;
  bg.HoverPosition = CssDeclarationValue(css, "background-position");
  std::string value = CssDeclarationValue(css, "background");
  if (!value.empty()) {
    if (!Contains(value, "rgba")) {
      // TakeHexColour returns the "#" with the digits; HexOf below drops it and turns a name into
      // digits.
      bg.HoverColor = TakeHexColour(value);
      TakeNamedColour(value, bg.HoverColor);
    } else {
      ReadCssRgba(value, bg.HoverColor, bg.HoverAlpha);
    }
  }
  bg.HoverColor = HexOf(bg.HoverColor);
}

}  // namespace vlm
