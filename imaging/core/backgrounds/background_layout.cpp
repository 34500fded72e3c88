/*
 * Turns a background layout into "key=value" text and back. Reading looks each value up by its
 * key, so the order of lines matters only to the written text, but both directions must use the
 * same key names. Reading also brings numbers and list choices into range, so a damaged or partial
 * text still gives a usable layout.
 */
#include "imaging/core/backgrounds/background_layout.h"

#include <algorithm>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"

namespace vlm {
namespace {

// The "=" belongs to the search text: it keeps "height" from finding "heightbg=" and "tile" from
// finding "tiletype=".
std::string Value(std::string_view text, std::string_view key) {
  return ExtractBetween(text, std::string(key) + "=", "\r\n");
}

// The last value is itself allowed: with last 3, a 3 stays and a 7 or -1 becomes 0.
int Item(std::string_view text, std::string_view key, int last) {
  const int item = ParseInt(Value(text, key), 0);
  return item >= 0 && item <= last ? item : 0;
}

}  // namespace

std::string BackgroundLayoutText(const BackgroundLayout& layout) {
  std::string text;
  auto line = [&text](std::string_view key, const std::string& value) {
    // Value reads up to the CRLF, so the last line needs one as well.
    text.append(key).append("=").append(value).append("\r\n");
  };
  line("height", std::to_string(layout.tileHeight));
  line("width", std::to_string(layout.tileWidth));
  line("heightbg", std::to_string(layout.height));
  line("widthbg", std::to_string(layout.width));
  line("pattern", layout.pattern);
  line("bgcol", layout.overlay);
  line("gradcol1", layout.start);
  line("gradcol2", layout.mid);
  line("gradcol3", layout.end);
  line("gradient", layout.gradient ? "TRUE" : "FALSE");
  line("grador", std::to_string(layout.orientation));
  line("tiletype", std::to_string(layout.repeat));
  line("tile", std::to_string(layout.amount));
  return text;
}

BackgroundLayout ParseBackgroundLayout(std::string_view text) {
  BackgroundLayout layout;
  // A negative size becomes 0, which stands for the pattern's own size.
  layout.tileHeight = std::max(0, ParseInt(Value(text, "height"), 0));
  layout.tileWidth = std::max(0, ParseInt(Value(text, "width"), 0));
  layout.height = std::max(0, ParseInt(Value(text, "heightbg"), 0));
  layout.width = std::max(0, ParseInt(Value(text, "widthbg"), 0));
  layout.pattern = Value(text, "pattern");
  auto colour = [&text](std::string_view key) {
    const std::string value = Value(text, key);
    // A missing or empty colour must become "none", the text that the layout uses for no colour.
    return value.empty() ? std::string("none") : value;
  };
  layout.overlay = colour("bgcol");
  layout.start = colour("gradcol1");
  layout.mid = colour("gradcol2");
  layout.end = colour("gradcol3");
  layout.gradient = ParseBoolExpr(Value(text, "gradient"));
  layout.orientation = Item(text, "grador", kGradientTop2Bottom);
  layout.repeat = Item(text, "tiletype", kRepeatBoth);
  // A missing amount or 0 gives 1, and 50 gives 20.
  layout.amount = std::clamp(ParseInt(Value(text, "tile"), 1), 1, 20);
  return layout;
}

}  // namespace vlm
