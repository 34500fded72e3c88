// What a CSS button keeps in its placeholder picture: the item name
// ("css_button.png|<caption>|CSS_BUTTON") and the tag's parameters (size,
// preset, style text, icon), read back when the button is edited again.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

inline constexpr std::string_view kCssButtonPicture = "css_button.png";

struct CssButtonValues {
  std::string width, height;  // as the preview last reported them; "" for none
  std::string preset;         // the presets list's text
  std::string css;            // the style text's four blocks
  std::string signClass;
  std::string signPosition;  // "r" right of the caption, else left
};

// "&btn_type=css&button_width=…&button_height=…&preset=…&css=…&sign_class=…&&sign_position=…&".
std::string CssButtonParams(const CssButtonValues& values);

// The style text, icon class and position of a button's URL-decoded tag.
CssButtonValues ReadCssButtonTag(std::string_view decodedTag);

// The tag of a button made over an old item: a link part of the old tag
// (before "&type=BUTTON", "&target=", "&type=SHOPCHECKOUT" or "&linktype=",
// the first that is there) followed by the parameters; without one, the
// parameters alone.
std::string CssButtonTag(std::string_view oldTag, std::string_view params);

// The placeholder's item name; the caption escaped as page text is.
std::string CssButtonItemName(std::string_view pageCaption);

}  // namespace vlm::props
