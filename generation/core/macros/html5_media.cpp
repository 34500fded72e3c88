/*
 * Turns the editor's media links into video or audio elements. The page is scanned for links from
 * front to back; each one is cut out whole, its parameters are read from the link text, and the
 * finished element takes its place. Parameters are found by name between ampersands, and those
 * that are missing fall back to a default or leave their attribute out.
 */
#include "generation/core/macros/html5_media.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

std::string Param(const std::string& link, const std::string& key) {
  return ExtractBetween(link, "&" + key + "=", "&");
}

// Accepts one to nine digits with a value above zero. The length limit keeps std::stoi within int:
// 999999999 fits, while ten digits could overflow and throw.
bool IsPositiveNumber(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return std::stoi(s) > 0;
}

// Returns an empty text for a type other than the two known ones, which makes the caller remove
// the link. The type is compared with its case, although the link itself is found in any case.
std::string MediaElement(const std::string& link) {
  const std::string type = ExtractBetween(link, "&type=", "&");
  const bool video = type == "HTML5VIDEO";
  if (!video && type != "HTML5AUDIO") return {};
  const std::string tagName = video ? "video" : "audio";
  // The source is read only where it directly follows the type, and it is URL-decoded before being
  // escaped again for the attribute.
  const std::string source = UrlDecode(ExtractBetween(link, "%MEDIA&type=" + type + "&src=", "&"));
  std::string preload = Param(link, "preload");
  if (preload.empty()) preload = "auto";
  const std::string width = Param(link, "width"), height = Param(link, "height"), css = Param(link, "css");
  // The editor stores these escaped, so an "&" in them cannot end the value.
  const std::string cls = Trim(UrlDecode(Param(link, "class"))), title = Trim(UrlDecode(Param(link, "title"))),
                    tag = Trim(UrlDecode(Param(link, "tag")));

  std::string out = "<" + tagName;
  // Controls need the exact text "TRUE", while autostart is read as a boolean expression.
  if (Param(link, "controls") == "TRUE") out += " controls";
  out += " preload=\"" + HtmlAttributeValue(preload) + "\"";
  if (ParseBoolExpr(Param(link, "autostart"))) out += " autoplay";
  // The size is written for video when both numbers are valid; a width of "640" with an empty
  // height writes neither.
  if (video && IsPositiveNumber(width) && IsPositiveNumber(height))
    out += " width=\"" + width + "\" height=\"" + height + "\"";
  if (!css.empty()) out += " style=\"" + HtmlAttributeValue(css) + "\"";
  if (!cls.empty()) out += " class=\"" + HtmlAttributeValue(cls) + "\"";
  if (!title.empty()) out += " title=\"" + HtmlAttributeValue(title) + "\"";
  if (!tag.empty()) out += " " + tag;  // extra markup by design
  out += ">";
  out += "<source src=\"" + HtmlAttributeValue(source) + "\" type=\"" + (video ? "video/mp4" : "audio/mpeg") + "\">";
  out += video ? "Your browser does not support html5 video." : "Your browser does not support html5 audio.";
  out += "</" + tagName + ">";
  return out;
}

}  // namespace

std::string ExpandHtml5Media(const std::string& html) {
  // Each link is replaced where it stands, so the page is read once however
  // many media it holds.
  std::string text = html;
  size_t from = 0;
  while ((from = FindAsciiNoCase(text, "<a href=\"%MEDIA&type=", from)) != std::string::npos) {
    const size_t end = FindAsciiNoCase(text, "</a>", from);
    if (end == std::string::npos) break;
    // The closing tag is four characters long, so end + 4 takes it into the link.
    const std::string element = MediaElement(text.substr(from, end + 4 - from));
    text.replace(from, end + 4 - from, element);
    // Continues behind the inserted element, which is not scanned again. For a removed link the
    // size is 0, and the search goes on with the text that moved up.
    from += element.size();
  }
  return text;
}

}  // namespace vlm
