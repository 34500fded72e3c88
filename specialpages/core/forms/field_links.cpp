/*
 * Finds the hyperlinks that stand for form controls and reads their settings for the field
 * converters. A finder cuts the link out of the block as exact text, which the converters later
 * use as the search text for putting the control in its place. The readers work on that text
 * alone, and the remaining helpers build pieces of markup that several controls share. No state is
 * kept between calls.
 */
#include "specialpages/core/forms/field_links.h"

#include "content/core/markup/author_attributes.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

// From the last Opening before At up to and including the next "</a>".
std::string LinkAround(const std::string& block, size_t at, const std::string& opening, size_t maxLength) {
  // The text is lower-cased before the search, so the opening has to be passed in lower case.
  // Searching backwards finds the opening nearest to the marker.
  const size_t start = LowerAscii(std::string_view(block).substr(0, at)).rfind(opening);
  if (start == std::string::npos) return {};
  const size_t end = FindAsciiNoCase(block, "</a>", at);
  if (end == std::string::npos) return {};
  // The 4 takes in "</a>" itself: a start of 10 and an end of 50 give 44 characters.
  std::string link = block.substr(start, std::min(end + 4 - start, maxLength));
  return link;
}

}  // namespace

std::string FindFieldLink(const std::string& block, const std::string& marker) {
  const size_t at = FindAsciiNoCase(block, marker);
  return at == std::string::npos ? std::string() : LinkAround(block, at, "<a href", std::string::npos);
}

std::string FindHiddenLink(const std::string& block) {
  const size_t at = FindAsciiNoCase(block, "&type=HIDDEN&");
  if (at == std::string::npos) return {};
  std::string link = LinkAround(block, at, "<a href=\"%", 10000);
  const size_t end = FindAsciiNoCase(link, "</a>");
  // If the length limit cut off the closing tag, the shortened text is returned as it is.
  return end == std::string::npos ? link : link.substr(0, end + 4);
}

// The "&" in front keeps a key from matching the tail of a longer one: "name" is not found inside
// "&friendlyname=".
std::string LinkValue(const std::string& link, const std::string& key) {
  return ExtractBetween(link, "&" + key + "=", "&", "", true);
}

// Decoding comes after the cut, so an encoded "&" cannot end the value early: "a%26b" is read
// whole and becomes "a&b".
std::string LinkText(const std::string& link, const std::string& key) { return UrlDecode(LinkValue(link, key)); }

bool LinkFlag(const std::string& link, const std::string& key) { return ParseBoolExpr(LinkValue(link, key)); }

// The doubled quote is undone first, so href=""%AGE&type=text and href="%AGE&type=text both give
// "AGE".
std::string FieldNameOf(const std::string& link) {
  return ExtractBetweenCS(ReplaceFirst(link, "=\"\"%", "=\"%"), "=\"%", "&type", "", true);
}

std::string RawNameOf(const std::string& link) { return ExtractBetweenCS(link, "%", "&type", "", true); }

// The form id "frm" and the field "AGE" make the id "frm_AGE", which keeps equal field names in
// two forms of a page apart. The form's own message area follows the same pattern with "_error".
std::string HintArea(const std::string& formId, const std::string& name) {
  return "<span class=\"rvts12 frmhint\" id=\"" + formId + "_" + name + "\"></span>";
}

// The leading space lets callers append the result straight to a tag.
std::string EventsOf(const std::string& link) {
  const std::string events = SafeAttributeText(LinkText(link, "events"));
  return events.empty() ? std::string() : " " + events;
}

std::string MaxLengthAttribute(const std::string& link) {
  // A missing setting counts as 0, and 0 or a negative number writes no attribute; "50" gives
  // maxlength="50".
  const int length = ParseInt(LinkValue(link, "maxlength"), 0);
  return length > 0 ? " maxlength=\"" + std::to_string(length) + "\"" : std::string();
}

std::string NamingAttributes(const std::string& link) {
  std::string out;
  const std::string title = LinkText(link, "title");
  if (!title.empty()) out += " title=\"" + HtmlAttributeValue(title) + "\"";
  if (const std::string id = LinkText(link, "id"); !id.empty()) out += " id=\"" + HtmlAttributeValue(id) + "\"";
  // The text beside a field is not tied to it: screen readers name it by the
  // label its form's answers use (the field's name when it has none), or by
  // its title.
  const std::string label = LinkText(link, "friendlyname");
  // A friendly name is written even beside a title. With the title "Age" alone no label is added,
  // and with neither the field's name is used.
  if (!label.empty())
    out += " aria-label=\"" + HtmlAttributeValue(label) + "\"";
  else if (title.empty())
    out += " aria-label=\"" + HtmlAttributeValue(FieldNameOf(link)) + "\"";
  return out;
}

// Changes both texts in place, and does nothing unless each has a style attribute. A date field
// without a width therefore leaves the style in its events.
void MergeEventStyle(std::string& classText, std::string& events) {
  if (classText.find("style=\"") == std::string::npos || events.find("style=\"") == std::string::npos) return;
  const std::string style = ExtractBetweenCS(events, "style=\"", "\"", "", true);
  events = ReplaceFirst(events, "style=\"" + style + "\"", "");
  const std::string own = ExtractBetweenCS(classText, "style=\"", "\"", "", true);
  classText = ReplaceFirst(classText, "style=\"" + own + "\"", "style=\"" + own + style + "\"");
}

}  // namespace vlm
