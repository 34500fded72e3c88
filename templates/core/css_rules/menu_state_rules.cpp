/*
 * Turns a menu selector into two search keys, finds the sheet lines holding them, and rewrites the
 * rule on such a line: head and body are taken apart, the body's font declarations set, and the
 * rule put back. The colour of the ":link" and ":visited" rules takes the same path. Line indexes
 * serve one write only and are looked up again for the next, as a write can change the number of
 * lines.
 */
#include "templates/core/css_rules/menu_state_rules.h"

#include "foundation/core/css/css_declarations.h"
#include "templates/core/css_rules/css_rule_lines.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/css/css_records.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

MenuStateKeys MenuStateKeysOf(const std::string& menuSelector) {
  if (menuSelector == ".mmenu") return {"a.mmenu:hover", "a.mmenu#ma"};
  if (menuSelector == ".smenu") return {"a.smenu:hover", "a.smenu#sa"};
  return {};
}

MenuStateLines FindMenuStateLines(const std::vector<std::string>& lines, const MenuStateKeys& keys) {
  MenuStateLines found;
  if (keys.hover.empty()) return found;
  for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
    // The test for a negative index keeps the first match; later lines with the same key are
    // passed over.
    if (found.hover < 0 && FindAsciiNoCase(lines[k], keys.hover) != std::string::npos) found.hover = k;
    if (found.active < 0 && FindAsciiNoCase(lines[k], keys.active) != std::string::npos) found.active = k;
  }
  // A line such as "a.mmenu:hover, a.mmenu#ma {" matches both keys. Keeping it as hover alone
  // stops PutMenuStateFonts from writing the active font over the hover font it has just put
  // there.
  if (found.active == found.hover) found.active = -1;
  return found;
}

namespace {

std::string CssColourValue(std::string colour) {
  colour = Trim(colour);
  // "ffffff" becomes "#ffffff", "#ffffff" stays, and "None" or an empty text gives "".
  if (LowerAscii(colour) == "none") return {};
  return !colour.empty() && colour[0] != '#' ? "#" + colour : colour;
}

}  // namespace

MenuStateFont ReadMenuStateFont(const std::string& body) {
  TCssFontStyle font;
  ParseCssFont(body, font, false);
  return {.colour = font.Color,
          .decoration = LowerAscii(Trim(font.Decoration)),
          .bold = font.Weight == "bold",
          .italic = font.FontStyle == "italic"};
}

std::string ApplyMenuStateFont(std::string body, const MenuStateFont& font) {
  body = ReplaceAll(body, "color :", "color:");
  SetCssDeclaration("color", CssColourValue(font.colour), false, body);
  SetCssDeclaration("text-decoration", font.decoration, false, body);
  // A cleared flag passes an empty value, so the sheet gets no "font-weight: normal" or
  // "font-style: normal" in its place.
  SetCssDeclaration("font-weight", font.bold ? "bold" : "", false, body);
  SetCssDeclaration("font-style", font.italic ? "italic" : "", false, body);
  return body;
}

void PutMenuStateFonts(std::vector<std::string>& lines, const MenuStateKeys& keys, const MenuStateFont& hover,
                       const MenuStateFont& active) {
  // Each is found again: writing the first may join its lines into one.
  for (const bool isHover : {true, false}) {
    const MenuStateLines found = FindMenuStateLines(lines, keys);
    const int line = isHover ? found.hover : found.active;
    if (line < 0) continue;
    const std::string rule = CssRuleFromLine(lines, line);
    PutRuleLines(lines, line, CssRuleHead(rule), ApplyMenuStateFont(CssRuleBody(rule), isHover ? hover : active));
  }
}

void PutLinkRuleColours(std::vector<std::string>& lines, const std::string& selector, const std::string& colour) {
  for (const char* state : {":link", ":visited"}) {
    const int line = FindCssRule(lines, "a" + selector + state);  // never added: the selector holds ":"
    if (line < 0) continue;
    const std::string rule = CssRuleFromLine(lines, line);
    std::string body = ReplaceAll(CssRuleBody(rule), "color :", "color:");
    // A link rule without a colour of its own is left alone, so it does not gain one here.
    if (FindCssDeclaration(body, "color").empty()) continue;
    SetCssDeclaration("color", CssColourValue(colour), false, body);
    PutRuleLines(lines, line, CssRuleHead(rule), body);
  }
}

}  // namespace vlm
