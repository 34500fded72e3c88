/*
 * Writes the values of changed property panels into one rule's body, which is handed from step to
 * step as text. Panels with single values set their declarations one by one; panels that deliver
 * finished CSS have their old declarations taken out and the new text appended. An unset optional
 * skips its step. The order matters where two panels deal with related names, as with the border
 * and its radius, or the background and the display filter.
 */
#include "templates/core/css_rules/rule_panel_edits.h"

#include <initializer_list>

#include "foundation/core/css/css_declarations.h"
#include "foundation/core/css/css_record_utils.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// Takes the declarations beginning with each name out and appends the
// panel's own.
std::string ReplacePanelDeclarations(std::string body, std::initializer_list<const char*> names,
                                     const std::string& panelCss) {
  // The old declarations go first, as panelCss is appended unchanged: an empty panel text
  // therefore just removes them.
  for (const char* name : names) body = RemoveCssDeclarations(name, body);
  return body + panelCss;
}

// Joins the sides in the CSS order top, right, bottom, left with a "|" after each one, the last
// included. Without units, "1", "2", "3", "4" give "1|2|3|4|", and four empty sides give "||||".
std::string SidesField(const props::BoxSideTexts& sides, bool withUnits) {
  std::string values;
  for (const std::string* side : {&sides.top, &sides.right, &sides.bottom, &sides.left})
    values += (withUnits ? AddPxUnit(Trim(*side)) : Trim(*side)) + "|";
  return values;
}

std::string PositionDeclarations(std::string body, const RulePositionEdit& position) {
  SetCssDeclaration("left", AddPxUnit(position.left), false, body);
  SetCssDeclaration("top", AddPxUnit(position.top), false, body);
  SetCssDeclaration("right", AddPxUnit(position.right), false, body);
  SetCssDeclaration("bottom", AddPxUnit(position.bottom), false, body);
  // "static" is the CSS initial value, so leaving the declaration out says the same.
  SetCssDeclaration("position", position.position == "static" ? "" : position.position, false, body);
  SetCssDeclaration("z-index", position.zIndex, false, body);
  SetCssDeclaration("height", AddPxUnit(position.height), false, body);
  SetCssDeclaration("width", AddPxUnit(position.width), false, body);
  SetCssDeclaration("clear", position.clear, false, body);
  SetCssDeclaration("float", position.floating, false, body);
  return body;
}

std::string DisplayDeclarations(std::string body, const RuleDisplayEdit& display) {
  SetCssDeclaration("overflow", display.overflow, false, body);
  // Full opacity is the CSS default and needs no declaration, so both the standard one and the old
  // filter are cleared.
  if (display.opacity >= 100) {
    SetCssDeclaration("opacity", "", false, body);
    SetCssDeclaration("filter", "", false, body);
  } else {
    SetCssDeclaration("opacity", AlphaText(display.opacity), false, body);
    // Only a rule that already carries the old filter gets it updated.
    SetCssDeclaration("filter", "alpha(opacity=" + std::to_string(display.opacity) + ")", false, body, true);
  }
  // Any other text, "unspecified" included, ends as an empty direction.
  const std::string direction = display.direction == "left to right"   ? "ltr"
                                : display.direction == "right to left" ? "rtl"
                                                                       : "";
  SetCssDeclaration("direction", direction, false, body);
  SetCssDeclaration("display", display.display, false, body);
  return body;
}

}  // namespace

std::string MergeFontCss(const std::string& fontCss, std::string body) {
  for (const char* name :
       {"font", "font-size", "font-weight", "line-height", "font-variant", "font-style", "font-family",
        "text-transform", "text-align", "letter-spacing", "text-indent", "text-decoration", "color"}) {
    const std::string key = std::string(name);
    const bool blank = key == "font" || key == "font-family";
    // The colon belongs to the search key: without it "font" would also match the start of
    // "font-size" in the panel's CSS.
    SetCssDeclaration(key, ExtractBetweenTrimmed(fontCss, key + ":", ";"), blank, body);
  }
  return body;
}

// Applies the panels in a fixed order, each on the body the one before has left. Background comes
// before display because both deal with "filter": display then works on the filter as the
// background panel left it.
std::string ApplyPanelsToRule(std::string body, const RulePanelEdits& edits) {
  if (edits.position) body = PositionDeclarations(body, *edits.position);
  // Margins are passed as typed apart from the trimming, while the padding sides go through
  // AddPxUnit first.
  if (edits.margin) ReplaceCssBoxShorthand("margin", SidesField(*edits.margin, false), Trim(edits.margin->all), body);
  if (edits.padding)
    ReplaceCssBoxShorthand("padding", SidesField(*edits.padding, true), Trim(edits.padding->all), body);
  if (edits.transform)
    body = ReplacePanelDeclarations(
        body, {"transform", "-moz-transform", "-webkit-transform", "-o-transform", "-ms-transform"}, *edits.transform);
  if (edits.background) body = ReplacePanelDeclarations(body, {"background", "filter"}, *edits.background);
  if (edits.borderRadius) {
    // Four empty sides and an empty common value clear the old radius before the panel's own
    // declarations are appended.
    ReplaceCssBoxShorthand("border-radius", "||||", "", body);
    body += *edits.borderRadius;
  }
  if (edits.boxShadow)
    body = ReplacePanelDeclarations(body, {"box-shadow", "-moz-box-shadow", "-webkit-box-shadow"}, *edits.boxShadow);
  if (edits.textShadow) body = ReplacePanelDeclarations(body, {"text-shadow"}, *edits.textShadow);
  if (edits.transitions) body = ReplacePanelDeclarations(body, {"transition"}, *edits.transitions);
  // The colon in "border:" and in the four side names keeps the match narrow. A bare "border"
  // would also cover "border-radius", which belongs to another panel and may have been appended
  // just above.
  if (edits.border)
    body = ReplacePanelDeclarations(body,
                                    {"border:", "border-left:", "border-right:", "border-top:", "border-bottom:",
                                     "border-color", "border-style", "border-width"},
                                    *edits.border);
  if (edits.display) body = DisplayDeclarations(body, *edits.display);
  if (edits.font) body = MergeFontCss(*edits.font, body);
  return body;
}

}  // namespace vlm
