/*
 * Turns CSS text or font settings into jQuery statements that restyle a selector's elements in the
 * preview page. Values are cut from the CSS by PreviewCssValue, quoted by PreviewLiteral and
 * wrapped in .css() calls. Statements are joined with ";" and the last one has none, so a caller
 * that appends more script must add it.
 */
#include "properties/core/preview/preview_scripts.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm::props {
namespace {

// Selectors, property names and text values go through here, so quotes inside them do not end the
// script's string early.
std::string PreviewLiteral(std::string_view text) { return "\"" + JsStringText(text) + "\""; }

std::string PreviewTarget(std::string_view selector) { return "$(" + PreviewLiteral(selector) + ")"; }

std::string PreviewCall(std::string_view property, const std::string& valueLiteral) {
  return ".css(" + PreviewLiteral(property) + "," + valueLiteral + ")";
}

std::string PreviewStatement(std::string_view selector, std::string_view property, std::string_view value) {
  return PreviewTarget(selector) + PreviewCall(property, PreviewLiteral(value));
}

// A length the page's jQuery takes as pixels: a plain number gets "px", any
// other text goes as it stands, an empty one resets to 0.
std::string PreviewLength(std::string_view text) {
  const std::string bare = StripPx(text);
  if (bare.empty()) return "0";
  // Digits, point and signs only: "12px" is stripped to "12" and gets its unit back, while "1.5em"
  // holds letters and is passed on unchanged.
  const bool plainNumber = bare.find_first_not_of("0123456789.-+") == std::string::npos;
  return PreviewLiteral(plainNumber ? bare + "px" : bare);
}

}  // namespace

// Takes the first match, ignoring case, up to the next ";" or the end of the text. Callers include
// the colon in start, so "border:" does not match "border-top:".
std::string PreviewCssValue(std::string_view css, std::string_view start) {
  const size_t at = FindAsciiNoCase(css, start);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = css.substr(at + start.size());
  return std::string(rest.substr(0, rest.find(';')));
}

std::string PreviewDeclarationScript(std::string_view selector, std::string_view property, std::string_view css) {
  // When the declaration is missing the value is empty, and jQuery then removes the inline
  // property.
  return PreviewStatement(selector, property, PreviewCssValue(css, std::string(property) + ":"));
}

std::string PreviewBorderScript(std::string_view selector, std::string_view css) {
  const std::string all = PreviewCssValue(css, "border:");
  // The shorthand has to come first because it resets all four sides; after the side statements it
  // would wipe them out. "none" clears a border left from an earlier preview.
  std::string script = PreviewStatement(selector, "border", all.empty() ? "none" : all);
  for (const char* side : {"border-top", "border-left", "border-bottom", "border-right"}) {
    const std::string value = PreviewCssValue(css, std::string(side) + ":");
    if (!value.empty()) script += ";" + PreviewStatement(selector, side, value);
  }
  return script;
}

std::string PreviewBackgroundScript(std::string_view selector, std::string_view css) {
  std::string text = ReplaceFirst(css, "url(../images/", "url(images/");
  if (FindAsciiNoCase(text, "-gradient(") != std::string::npos) {
    // A gradient may be written as several background declarations. Only the -webkit one is kept,
    // so that the lookup below does not pick up an earlier one.
    const size_t from = FindAsciiNoCase(text, "background: -webkit");
    if (from != std::string::npos) {
      const size_t end = text.find(';', from);
      // The +1 keeps the closing ";"; without one the rest of the text is taken.
      text = text.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
    }
  }
  return PreviewStatement(selector, "background", PreviewCssValue(text, "background:"));
}

std::string PreviewAdditionalScript(std::string_view selector, std::string_view css) {
  std::string script;
  for (const char* property : {"overflow", "direction", "opacity"}) {
    const std::string value = PreviewCssValue(css, std::string(property) + ":");
    // A property missing from the CSS is skipped, so its current preview value stays; with none
    // present the script is empty.
    if (value.empty()) continue;
    if (!script.empty()) script += ";";
    script += PreviewStatement(selector, property, value);
  }
  return script;
}

// Chains all calls on one jQuery object, so the selector is looked up once.
std::string PreviewFontScript(std::string_view selector, const FontPreviewTexts& f) {
  const auto orDefault = [](const std::string& text, const char* fallback) {
    return PreviewLiteral(text.empty() ? std::string(fallback) : StripPx(text));
  };
  // "14" and "14px" both give "14px"; an empty text stays empty and clears the property instead of
  // becoming a bare "px".
  const auto inPixels = [](const std::string& text) {
    return PreviewLiteral(text.empty() ? std::string() : StripPx(text) + "px");
  };
  // Clearing "font" must come before the calls below, since the shorthand would also reset the
  // family, size, weight and line height they set.
  std::string script = PreviewTarget(selector) + PreviewCall("font", PreviewLiteral(""));
  script += PreviewCall("letter-spacing", PreviewLength(f.letterSpacing));
  script += PreviewCall("text-indent", PreviewLength(f.textIndent));
  script += PreviewCall("text-align", orDefault(f.textAlign, "left"));
  script += PreviewCall("text-transform", orDefault(f.textTransform, "none"));
  script += PreviewCall("text-decoration", orDefault(f.textDecoration, "none"));
  script += PreviewCall("font-family", PreviewLiteral(f.family));
  script += PreviewCall("font-size", inPixels(f.size));
  script += PreviewCall("line-height", inPixels(f.lineHeight));
  script += PreviewCall("font-weight", PreviewLiteral(f.bold ? "bold" : ""));
  script += PreviewCall("font-style", PreviewLiteral(f.italic ? "italic" : ""));
  script += PreviewCall("font-variant", PreviewLiteral(f.smallCaps ? "small-caps" : "normal"));
  // The colour is expected without its "#", which is added below; "none" and empty text clear the
  // colour instead.
  const bool coloured = !f.colour.empty() && !SameTextAscii(f.colour, "none");
  script += PreviewCall("color", PreviewLiteral(coloured ? "#" + f.colour : std::string()));
  return script;
}

}  // namespace vlm::props
