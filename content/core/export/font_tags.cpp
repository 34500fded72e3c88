/*
 * Turns the difference between two text styles into HTML tags. FontAttributes collects the size,
 * colour and face that differ, and the two writers add bold, italic, underline, strike-out and the
 * vertical shift where the base lacks them. Both writers repeat the same tests, so they need the
 * same style and base for their tags to pair up.
 */
#include "content/core/export/font_tags.h"

#include "content/core/styles/site_text_css.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {

namespace {

// The HTML font size (1 to 7) nearest a size in points.
int HtmlFontSize(int points) {
  // Each limit passed adds one: 12 points is above 8 and 10 but not above 12, so it gives 3;
  // anything above 24 gives 7.
  static constexpr int kLimits[] = {8, 10, 12, 14, 18, 24};
  int size = 1;
  for (int limit : kLimits)
    if (points > limit) ++size;
  return size;
}

std::string FontAttributes(const richdoc::TextStyle& style, const richdoc::TextStyle& base) {
  std::string attrs;
  // Sizes are compared after the mapping, so 11 points against 12 writes nothing, as both give 3.
  if (HtmlFontSize(style.size) != HtmlFontSize(base.size)) attrs += " size=" + std::to_string(HtmlFontSize(style.size));
  if (style.color != base.color) attrs += " color=\"" + CssColourText(style.color) + "\"";
  if (style.fontName != base.fontName) attrs += " face=\"" + HtmlEncode(style.fontName) + "\"";
  return attrs;
}

}  // namespace

std::string WriteFontTags(const richdoc::TextStyle& style, const richdoc::TextStyle& base) {
  std::string out;
  if (std::string attrs = FontAttributes(style, base); !attrs.empty()) out += "<font" + attrs + ">";
  if (style.bold && !base.bold) out += "<b>";
  if (style.italic && !base.italic) out += "<i>";
  if (style.underline && !base.underline) out += "<u>";
  if (style.strikeOut && !base.strikeOut) out += "<s>";
  if (style.vShift < 0 && base.vShift >= 0) out += "<sub>";
  if (style.vShift > 0 && base.vShift <= 0) out += "<sup>";
  return out;
}

// A tag added to WriteFontTags needs its counterpart here at the mirrored place, or the nesting
// breaks.
std::string WriteFontEndTags(const richdoc::TextStyle& style, const richdoc::TextStyle& base) {
  std::string out;
  if (style.vShift > 0 && base.vShift <= 0) out += "</sup>";
  if (style.vShift < 0 && base.vShift >= 0) out += "</sub>";
  if (style.strikeOut && !base.strikeOut) out += "</s>";
  if (style.underline && !base.underline) out += "</u>";
  if (style.italic && !base.italic) out += "</i>";
  if (style.bold && !base.bold) out += "</b>";
  if (!FontAttributes(style, base).empty()) out += "</font>";
  return out;
}

}  // namespace vlm
