/*
 * Frees markers in generated HTML from the paragraph and span elements around them, or turns
 * aligned paragraphs into aligned divs. All the work is exact text replacement, so an element with
 * other attributes or spacing stays as it is. Paragraph forms are handled before the bare span,
 * because a paragraph holding a spanned marker no longer matches once its span is gone.
 */
#include "generation/core/wrappers/marker_wrappers.h"

#include <vector>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

constexpr const char* kSpan = "<span class=\"rvts8\">";
constexpr const char* kCentred = "<p class=\"rvps1\">";
constexpr const char* kRight = "<p class=\"rvps2\">";

// Each of the openings pairs with the one closing.
struct ParagraphWrappers {
  std::vector<std::string> openings;
  std::string closing;
};

// The paragraph element the project writes: "p", or in HTML5 the HTML5_P2 element with its classes.
ParagraphWrappers ProjectParagraphs() {
  // Outside HTML5 a left-aligned paragraph has no class, while in HTML5 it carries rvps0, so the
  // first opening differs in more than its tag name.
  const ProjectOutputValues& output = projectOutputValues();
  if (output.htmlOutput != "HTML5") return {{"<p>", kCentred, kRight}, "</p>"};
  const std::string& tag = output.html5ParagraphTag;
  std::vector<std::string> openings;
  for (const char* style : {"rvps0", "rvps1", "rvps2"}) openings.push_back("<" + tag + " class=\"" + style + "\">");
  return {openings, "</" + tag + ">"};
}

// The alignment values must open exactly one div, since these two helpers add just its end.
std::string Centred(const std::string& marker) { return projectValues().alignCenter + marker + "</div>"; }
std::string Right(const std::string& marker) { return projectValues().alignRight + marker + "</div>"; }

}  // namespace

std::string UnwrapMarkerTag(const std::string& html, const std::string& tagName) {
  std::string out = html;
  // Only the all-upper and all-lower spellings are found; a tag in mixed case keeps its wrappers.
  for (const std::string& name : {UpperAscii(tagName), LowerAscii(tagName)}) {
    const std::string tag = "<" + name + ">";
    if (!Contains(out, ">" + tag)) continue;
    // The line break belongs to the text replaced, so the emptied paragraph leaves no blank line.
    // A paragraph without CRLF behind it is not matched, and only the first of each form is
    // unwrapped.
    for (const char* opening : {kCentred, kRight, "<p>"}) ReplaceFirstIn(out, opening + tag + "</p>\r\n", tag);
    for (const char* opening : {kCentred, kRight, "<p>"})
      ReplaceFirstIn(out, opening + (kSpan + tag) + "</span></p>\r\n", tag);
    ReplaceFirstIn(out, kSpan + tag + "</span>", tag);
  }
  return out;
}

std::string StripMarkerWrappers(const std::string& html, const std::string& marker, bool keepBlanks) {
  // Every form below holds the marker in some case.
  if (!marker.empty() && FindAsciiNoCase(html, marker) == std::string::npos) return html;
  std::string out = html;
  if (!keepBlanks) {
    // The first call ignores case and writes the marker in the caller's spelling, which the exact
    // second call then looks for. One blank on each side goes, at one place only.
    ReplaceFirstNoCaseIn(out, " " + marker, marker);
    ReplaceFirstIn(out, marker + " ", marker);
  }
  ReplaceFirstIn(out, "<b>" + marker + "</b>", marker);
  const ParagraphWrappers wrappers = ProjectParagraphs();
  for (const std::string& form : {UpperAscii(marker), LowerAscii(marker)}) {
    // Each form replaced below has ">" directly before the marker and "<" directly after it, so
    // other texts can skip the work.
    if (!Contains(out, ">" + form + "<")) continue;
    const std::string spanned = kSpan + form + "</span>";
    for (const std::string& opening : wrappers.openings) {
      ReplaceAllIn(out, opening + form + wrappers.closing, form);
      ReplaceAllIn(out, opening + spanned + wrappers.closing, form);
    }
    ReplaceAllIn(out, spanned, form);
  }
  return out;
}

std::string MarkerParagraphToAlignedDiv(const std::string& html, const std::string& marker, bool keepLeft) {
  const ProjectOutputValues& output = projectOutputValues();
  // The openings below are fixed to the p element and could not match another paragraph tag.
  if (output.htmlOutput == "HTML5" && output.html5ParagraphTag != "p") return html;
  std::string out = html;
  const std::string forms[] = {marker, UpperAscii(marker), LowerAscii(marker)};
  // The first pass takes the marker as the caller spells it, the other two its upper and lower
  // case. Only those two drop a blank between the marker and the next tag.
  for (int pass = 0; pass < 3; ++pass) {
    const std::string& form = forms[pass];
    if (!Contains(out, ">" + form)) continue;
    if (pass > 0) ReplaceAllIn(out, ">" + form + " <", ">" + form + "<");
    const std::string spanned = kSpan + form + "</span>";
    ReplaceAllIn(out, kCentred + form + "</p>", Centred(form));
    ReplaceAllIn(out, kRight + form + "</p>", Right(form));
    // A paragraph without a class becomes a left-aligned div on request; otherwise the bare marker
    // remains.
    ReplaceAllIn(out, "<p>" + form + "</p>", keepLeft ? projectValues().alignLeft + form + "</div>" : form);
    ReplaceAllIn(out, kCentred + spanned + "</p>", Centred(form));
    ReplaceAllIn(out, kRight + spanned + "</p>", Right(form));
    ReplaceAllIn(out, "<p>" + spanned + "</p>", form);
    // Must stay last, for the three replacements before it need the span still in place.
    ReplaceAllIn(out, spanned, form);
  }
  return out;
}

}  // namespace vlm
