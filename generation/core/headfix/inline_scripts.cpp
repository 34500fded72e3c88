/*
 * Takes scripts and class styles out of the body text. Both functions work on a copy of the page
 * and repeat a search for the next complete part, removing or replacing it before they search
 * again, which is what ends the loops. Scripts go back into the page head, while the CSS is handed
 * to the caller through the css argument.
 */
#include "generation/core/headfix/inline_scripts.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

constexpr const char* kClassMarker = "class=\"<!--icss";

std::string Blanks(const std::string& declarations) { return ReplaceAll(declarations, "%20", " "); }

// The rules of one class marker; Declarations may hold an active-link part.
std::string MarkerRules(const std::string& selector, std::string declarations) {
  // The active part is cut out before the plain rule is written. For the selector ".menu" and
  // "color:red<a>color:blue</a>" the result is ".menu.active{color:blue}" and then
  // ".menu{color:red}".
  std::string rules;
  const std::string active = ExtractBetweenCS(declarations, "<a>", "</a>");
  if (declarations.find("<a>") != std::string::npos) {
    if (!active.empty()) rules += selector + ".active{" + Blanks(active) + "}\r\n";
    ReplaceFirstIn(declarations, "<a>" + active + "</a>", "");
  }
  return rules + selector + "{" + Blanks(declarations) + "}\r\n";
}

}  // namespace

std::string MoveInlineScriptsToHead(const std::string& html) {
  std::string page = html;
  std::string collected;
  bool moved = false;
  for (std::string part; !(part = ExtractBetweenWithMarkersCS(page, "<xscript>", "</xscript>", true)).empty();) {
    // All identical copies of the part leave the page at once, so their code is collected once.
    ReplaceAllIn(page, part, "");
    collected += Trim(ExtractBetweenCS(part, "<xscript>", "</xscript>"));
    moved = true;
  }
  if (!moved) return page;
  return ReplaceFirst(page, "<!--endscripts-->",
                      "<script type=\"text/javascript\">\r\n" + collected + "\r\n</script>\r\n<!--endscripts-->");
}

std::string ExtractInlineClassCss(const std::string& html, std::string& css) {
  std::string page = html;
  // The search ends at the closing >" of the marker, which is the tail of its "-->" and the
  // attribute's quote.
  for (std::string marker; !(marker = ExtractBetweenWithMarkersCS(page, kClassMarker, ">\"", true)).empty();) {
    const std::string name = ExtractBetweenCS(marker, kClassMarker, "=");
    const std::string declarations = ExtractBetweenCS(marker, kClassMarker + name + "=", "-->");
    // A name with its own "#" or "." is used as the selector as it stands; a plain name such as
    // "box" becomes ".box".
    const bool ownSelector = name.starts_with('#') || name.starts_with('.');
    css += MarkerRules((ownSelector ? "" : ".") + name, declarations);
    if (ownSelector) {
      // The form with a blank after it goes first, so that removing the attribute does not leave
      // two blanks in the tag.
      page = ReplaceAll(ReplaceAll(page, marker + " ", ""), marker, "");
    } else {
      // Identical markers are replaced together, so their rule is added to the CSS once.
      ReplaceAllIn(page, marker, "class=\"" + name + "\"");
    }
  }
  return page;
}

}  // namespace vlm
