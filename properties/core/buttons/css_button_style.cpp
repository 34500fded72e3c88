/*
 * Splits a button's style text into its blocks and joins them again. The fixed width is lifted out
 * of the box block on loading so that it can be edited by itself, and is appended to that block on
 * writing. A width that stood in the middle therefore comes back last.
 */
#include "properties/core/buttons/css_button_style.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"

namespace vlm::props {
namespace {

std::string ButtonStyleBlock(std::string_view style, const char* name) {
  const std::string open = std::string("<") + name + ">";
  return ExtractBetweenCS(style, open, "</" + std::string(name) + ">", "", true);
}

// Splits ";width:…" (or a block that starts with "width:") off the box
// block: the width's text, and the block without it.
std::string TakeFixedWidth(std::string& block) {
  size_t at = block.find(";width:");
  // The start lies past the ";", which stays as the separator: "color:red;width:120px;margin:0"
  // yields "120px" and leaves "color:red;margin:0".
  size_t start = at == std::string::npos ? std::string::npos : at + 1;
  // A width that opens the block has no ";" before it and needs its own test.
  if (start == std::string::npos && block.starts_with("width:")) start = 0;
  if (start == std::string::npos) return "";
  const size_t valueStart = start + 6;
  const size_t end = block.find(';', valueStart);
  std::string width = block.substr(valueStart, end == std::string::npos ? std::string::npos : end - valueStart);
  // The ";" after the value goes as well; without one, everything to the end of the block is
  // removed.
  block.erase(start, end == std::string::npos ? std::string::npos : end + 1 - start);
  return width;
}

}  // namespace

CssButtonCss LoadButtonCss(std::string_view style) {
  CssButtonCss css;
  css.signClass = ExtractBetweenCS(style, "&sign_class=", "&");
  css.button = ButtonStyleBlock(style, "button_css");
  css.fixedWidth = TakeFixedWidth(css.button);
  css.font = ButtonStyleBlock(style, "font_css");
  css.hover = ButtonStyleBlock(style, "hover_css");
  css.hoverFont = ButtonStyleBlock(style, "hover_font_css");
  return css;
}

std::string GetButtonCss(const CssButtonCss& css) {
  std::string box = css.button;
  if (!css.fixedWidth.empty()) {
    // A separator is added only when the box text lacks one, otherwise the width would run into
    // the last declaration.
    if (!box.empty() && !box.ends_with(';')) box += ';';
    box += "width:" + AddPxUnit(css.fixedWidth);
  }
  return "<button_css>" + box + "</button_css><font_css>" + css.font + "</font_css><hover_css>" + css.hover +
         "</hover_css><hover_font_css>" + css.hoverFont + "</hover_font_css>";
}

}  // namespace vlm::props
