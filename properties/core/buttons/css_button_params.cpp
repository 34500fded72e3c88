/*
 * Packs a CSS button's settings into "&key=value&" text for its placeholder picture and reads part
 * of them back. Size and preset are written but not read again, so they are empty in the values
 * returned from a tag.
 */
#include "properties/core/buttons/css_button_params.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/char_filters.h"

namespace vlm::props {

std::string CssButtonParams(const CssButtonValues& v) {
  return "&btn_type=css&button_width=" + v.width + "&button_height=" + v.height + "&preset=" + v.preset +
         "&css=" + v.css + "&sign_class=" + v.signClass + "&" + "&sign_position=" + v.signPosition + "&";
}

CssButtonValues ReadCssButtonTag(std::string_view decodedTag) {
  CssButtonValues values;
  values.css = ExtractBetweenCS(decodedTag, "&css=", "&");
  values.signClass = ExtractBetweenCS(decodedTag, "&sign_class=", "&");
  values.signPosition = ExtractBetweenCS(decodedTag, "&sign_position=", "&");
  return values;
}

std::string CssButtonTag(std::string_view oldTag, std::string_view params) {
  // The order of this list decides, not the position in the tag: "a&target=x&type=BUTTON" is cut
  // at "&type=BUTTON" and keeps "a&target=x".
  for (std::string_view mark : {"&type=BUTTON", "&target=", "&type=SHOPCHECKOUT", "&linktype="}) {
    if (const size_t at = oldTag.find(mark); at != std::string_view::npos)
      return std::string(oldTag.substr(0, at)) + std::string(params);
  }
  return std::string(params);
}

std::string CssButtonItemName(std::string_view pageCaption) {
  return std::string(kCssButtonPicture) + "|" + EscapeNonWordChars(pageCaption, "%") + "|CSS_BUTTON";
}

}  // namespace vlm::props
