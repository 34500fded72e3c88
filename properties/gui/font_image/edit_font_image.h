// Making a font image: the dialog shown on a record, or the record applied
// without it, and the picture rendered into the project's images folder.
#pragma once
#include <string>

#include "properties/core/font_image/font_image_record.h"

namespace vlm::props {

struct FontImageEdit {
  bool autoApply = false;
  std::string record;
  std::string projectFolder;
  int editorColor = 0xFFFFFF;  // the backdrop behind the preview
  int charset = 0;
  bool settingsShown = false;  // in and out: the settings panel showing
  std::string altText;         // out: the text on one line
  std::string result;          // out: the record made; "" when cancelled
};

// Renders images/xfi_temp.gif (".png" when transparent) after OK or with
// autoApply; Cancel renders nothing. A picture that cannot be made is
// reported and gives no result.
void EditFontImage(FontImageEdit& edit);

// The picture as the record says, into Folder + the record's picture name.
// Throws PictureError.
void RenderFontImage(const FontImageValues& values, const std::string& folder, int charset);

}  // namespace vlm::props
