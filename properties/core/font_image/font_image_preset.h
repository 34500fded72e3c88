// A font image preset ("fifactory.ini"): the dialog's settings without the
// text, as tagged entries ("<bold>TRUE</bold><fontname>arial</fontname>…"),
// colours as six hexadecimal digits RRGGBB.
#pragma once
#include <string>
#include <string_view>

#include "properties/core/font_image/font_image_record.h"

namespace vlm::props {

struct FontImagePresetValues {
  FontImageValues settings;  // the text and the picture are not part of it
  std::string fontName;      // as the font list shows it; "" leaves the choice empty
  std::string sizeText;      // as the size list shows it; "" leaves the choice empty
};

std::string WriteFontImagePreset(const FontImageValues& values);
// Missing entries take the preset defaults: flags off but "transparant",
// colours black, opacity 100, reflection height 10, offsets 6, shadow
// offset 3.
FontImagePresetValues ReadFontImagePreset(std::string_view preset);

}  // namespace vlm::props
