#include "content/core/items/image_map.h"

#include "content/core/import/html_parser.h"
#include "content/core/links/link_markup.h"
#include "content/core/links/script_links.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

bool IsAttributeName(std::string_view name) {
  if (name.empty() || name.size() > 40 || name[0] < 'a' || name[0] > 'z') return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
  return true;
}

// The attributes of a parsed tag, each written again as its kind asks.
std::string SafeAttributes(const HtmlParser& parser, std::string* name) {
  std::string out;
  for (const std::string& attribute : parser.attributes()) {
    const size_t equals = attribute.find('=');
    const std::string key = attribute.substr(0, equals);
    if (!IsAttributeName(key)) continue;
    if (equals == std::string::npos) {
      out += " " + key;
      continue;
    }
    const std::string value = attribute.substr(equals + 1);
    if (key == "href") {
      out += " href=\"" + SafeHrefText(IsOwnScriptLink(value) ? value : SafeLinkAddress(value)) + "\"";
    } else if (key == "target") {
      if (const std::string target = SafeLinkTarget(value); !target.empty()) out += " target=\"" + target + "\"";
    } else if (key == "slideshowname") {
      // The slideshow plugin finds its maps by this mark, spelt so.
      out += " SLIDESHOWNAME=\"" + HtmlAttributeValue(value, true) + "\"";
    } else {
      const std::string escaped = HtmlAttributeValue(value, true);
      if (key == "name" && name != nullptr) *name = escaped;
      out += " " + key + "=\"" + escaped + "\"";
    }
  }
  return out;
}

}  // namespace

ImageMapMarkup SafeImageMapHtml(std::string_view storedMap, const std::string& tagEnd) {
  ImageMapMarkup map;
  HtmlParser parser(std::string(storedMap), true, 0);
  bool open = false;
  while (!parser.AtEnd()) {
    parser.NextToken();
    if (parser.tokenKind() != HtmlTokenKind::Tag) continue;
    const std::string tag = parser.tokenText();
    if (!open && (tag == "map" || tag == "MAP")) {
      map.html = "<map" + SafeAttributes(parser, &map.name) + ">";
      open = true;
    } else if (open && (tag == "area" || tag == "AREA")) {
      map.html += "<area" + SafeAttributes(parser, nullptr) + tagEnd;
    } else if (open && (tag == "/map" || tag == "/MAP")) {
      break;
    }
  }
  if (open) map.html += "</map>";
  return map;
}

}  // namespace vlm
