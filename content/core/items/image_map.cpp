/*
 * Rebuilds a stored image map by reading its tokens and writing out one map tag, its areas and a
 * closing tag, while collecting the map's name on the way.
 */
#include "content/core/items/image_map.h"

#include "content/core/import/html_parser.h"
#include "content/core/markup/author_attributes.h"

namespace vlm {

ImageMapMarkup SafeImageMapHtml(std::string_view storedMap, const std::string& tagEnd) {
  ImageMapMarkup map;
  HtmlParser parser(std::string(storedMap), true, 0);
  bool open = false;
  while (!parser.AtEnd()) {
    parser.NextToken();
    if (parser.tokenKind() != HtmlTokenKind::Tag) continue;
    const std::string tag = parser.tokenText();
    if (!open && (tag == "map" || tag == "MAP")) {
      map.html = "<map" + SafeParsedAttributes(parser.attributes(), &map.name) + ">";
      open = true;
    } else if (open && (tag == "area" || tag == "AREA")) {
      map.html += "<area" + SafeParsedAttributes(parser.attributes()) + tagEnd;
    } else if (open && (tag == "/map" || tag == "/MAP")) {
      break;
    }
  }
  // Added after the loop, so a stored map without its end tag is closed as well.
  if (open) map.html += "</map>";
  return map;
}

}  // namespace vlm
