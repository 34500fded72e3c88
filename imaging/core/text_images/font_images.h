// Free font images: a text in a chosen font, upright or turned by quarters,
// optionally transparent with shadow and reflection (the font image dialog).
#pragma once
#include <string>

#include "imaging/core/text_images/text_image_settings.h"

namespace vlm {

struct FontImageRequest {
  std::string text{};  // UTF-8; line breaks make several lines
  std::string outputFile{};
  TextImageFont font{};
  TColor backColor = clWhite, shadowColor = clBlack;
  bool shadow = false, quickBlur = false, reflection = false;
  int reflectionHeight = 50, reflectionOpacity = 100, reflectionOffset = 0;
  int shadowExtent = 0;  // 0 or less: by the font size
  int orientation = 0;   // 0, 1, 2, 3: 0, 90, 180, 270 degrees
  int charset = 0;
  bool singleLine = false;
  bool transparent = false;                      // also a PNG with alpha beside the output
  int left = 0, top = 0, width = 0, height = 0;  // width and height both above 0: a fixed size
};

// Renders the font image into OutputFile from the shared "SIMPLEBITMAP"
// block and, when Transparent, a PNG layer (".gif" replaced by ".png").
// Throws PictureError.
void MakeFontImage(const FontImageRequest& request);

}  // namespace vlm
