// An image map from a picture's parameters, as the page shows it.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

struct ImageMapMarkup {
  std::string html;  // "<map ...>" with its areas and "</map>"
  std::string name;  // the map's name as its attribute holds it, for usemap="#…"
};

// The map and its areas rebuilt attribute by attribute from the stored
// "<map …>…</map>" text: anything but areas is left out, attribute names are
// plain words, addresses follow the address rules, a target is a plain name,
// and every value is escaped once as an attribute value, so no area runs a
// script address and no value ends its attribute or brings "<?" into a page
// written as PHP. An area's own event attributes (a slideshow's openpic call)
// stay, escaped. TagEnd closes the areas (" />" for XHTML, ">" otherwise).
ImageMapMarkup SafeImageMapHtml(std::string_view storedMap, const std::string& tagEnd);

}  // namespace vlm
