/*
 * Rewrites heading paragraphs in one reading from left to right, copying the text between them
 * unchanged. ConvertHeadingParagraphs finds an opening, HeadingClass decides whether it is a
 * heading, and ConvertHeading rebuilds that one paragraph from its opening to its closing tag. The
 * project's output settings are read once per call and passed along as HeadingMarkup, so search
 * and rebuilding use the same element. A last pass over the finished text drops link classes, also
 * in headings that the page already had.
 */
#include "generation/core/passes/heading_paragraphs.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

// The 24 classes are six levels for each of four alignments.
constexpr int kFirstHeading = 6;
constexpr int kLastHeading = 29;

struct HeadingMarkup {
  bool html5 = false;
  std::string element;  // the paragraph element: "p", or HTML5_P2 with HTML5
  std::string opening;  // "<p class=\"rvps"
  std::string closing;  // "</p>"
};

HeadingMarkup ProjectHeadingMarkup() {
  const ProjectOutputValues& output = projectOutputValues();
  HeadingMarkup markup;
  markup.html5 = output.htmlOutput == "HTML5";
  markup.element = markup.html5 ? output.html5ParagraphTag : "p";
  markup.opening = "<" + markup.element + " class=\"rvps";
  markup.closing = "</" + markup.element + ">";
  return markup;
}

// The class number after the opening, when it names a heading and the
// opening tag ends right after it; 0 otherwise.
int HeadingClass(std::string_view html, size_t numberAt, size_t& tagEnd) {
  int number = 0;
  size_t at = numberAt;
  // Two digits at most are read: 12 gives 12, while 123 stops before the 3, where the closing
  // quote is missing, and counts as no heading.
  while (at < html.size() && at - numberAt < 2 && html[at] >= '0' && html[at] <= '9')
    number = number * 10 + (html[at++] - '0');
  if (at == numberAt || !html.substr(at).starts_with("\">")) return 0;
  tagEnd = at + 2;
  return number >= kFirstHeading && number <= kLastHeading ? number : 0;
}

std::string ConvertHeading(std::string part, int number, const HeadingMarkup& markup) {
  // Class 20 lies 14 above the first: 14 mod 6 plus 1 is level 3, and 14 / 6 is alignment 2,
  // right.
  const std::string level = std::to_string((number - kFirstHeading) % 6 + 1);
  const int alignment = (number - kFirstHeading) / 6;  // left, centred, right, justified
  std::string wrapper, wrapperEnd;
  if (markup.html5) {
    wrapper = "<" + markup.element + " class=\"rvps" + std::to_string(alignment) + "\">";
    wrapperEnd = markup.closing;
  } else if (alignment > 0) {
    const ProjectValues& values = projectValues();
    wrapper = alignment == 1 ? values.alignCenter : alignment == 2 ? values.alignRight : "<div align=\"justify\">";
    wrapperEnd = "</div>";
  }
  const std::string opening = markup.opening + std::to_string(number) + "\">";
  ReplaceFirstNoCaseIn(part, opening, wrapper + "<h" + level + ">");
  ReplaceFirstIn(part, markup.closing, "</h" + level + ">" + wrapperEnd);
  ReplaceFirstIn(part, "</span>", "");
  const size_t span = part.find("<span");
  // Without a span the npos is passed on, so no second search is made and nothing is erased.
  const size_t spanEnd = span == std::string::npos ? span : part.find('>', span);
  if (spanEnd != std::string::npos) part.erase(span, spanEnd + 1 - span);
  if (markup.html5) part = ReplaceFirst(ReplaceFirst(part, "<p", "<div"), "</p", "</div");
  return part;
}

// "<hN><a class=\"rvtsM\"" becomes "<hN><a".
std::string DropHeadingLinkClasses(std::string_view html) {
  constexpr std::string_view kLinkClass = "><a class=\"rvts";
  std::string out;
  out.reserve(html.size());
  size_t pos = 0;
  for (size_t at = html.find(kLinkClass); at != std::string_view::npos; at = html.find(kLinkClass, at + 1)) {
    // The match begins at the bracket that ends the heading tag, so the three characters before it
    // must be its start and a level from 1 to 6.
    if (at < 3 || html.substr(at - 3, 2) != "<h" || html[at - 1] < '1' || html[at - 1] > '6') continue;
    const size_t quote = html.find('"', at + kLinkClass.size());
    if (quote == std::string_view::npos) break;
    out.append(html.substr(pos, at + 3 - pos));  // up to and with "<a"
    pos = quote + 1;
    at = quote;
  }
  out.append(html.substr(pos));
  return out;
}

}  // namespace

std::string ConvertHeadingParagraphs(std::string_view html) {
  const HeadingMarkup markup = ProjectHeadingMarkup();
  std::string out;
  out.reserve(html.size() + html.size() / 8);
  size_t pos = 0;
  for (size_t at = html.find(markup.opening); at != std::string_view::npos; at = html.find(markup.opening, at + 1)) {
    size_t tagEnd = 0;
    const int number = HeadingClass(html, at + markup.opening.size(), tagEnd);
    if (number == 0) continue;
    const size_t end = FindAsciiNoCase(html, markup.closing, tagEnd);
    if (end == std::string_view::npos) break;  // an unclosed heading and what follows stay as they are
    out.append(html.substr(pos, at - pos));
    out += ConvertHeading(std::string(html.substr(at, end + markup.closing.size() - at)), number, markup);
    pos = end + markup.closing.size();
    // The loop adds 1, so this resumes exactly at pos and finds a heading that follows directly.
    at = pos - 1;
  }
  out.append(html.substr(pos));
  return DropHeadingLinkClasses(out);
}

}  // namespace vlm
