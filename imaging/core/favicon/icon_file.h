// Windows icon files with one image: an 8-bit colour bitmap with a 256-entry
// palette and a one-bit mask, as the site's "favicon.ico".
#pragma once
#include <string>
#include <vector>

#include "imaging/core/pictures/picture.h"

namespace vlm {

struct IconImage {
  Picture colour;          // opaque, square; masked pixels are black
  std::vector<bool> mask;  // row by row from the top; true where transparent
  int size() const { return colour.width(); }
};

// The icon of a picture: 16 × 16 when the picture has that size, else 32 ×
// 32 (a larger picture is cut, a smaller one gets white around it). Pixels of
// the bottom-left pixel's colour become transparent. An empty picture throws
// PictureError "Bitmap image is not valid".
IconImage BitmapToIcon(const Picture& bitmap);

// The bytes of the icon file: directory, one entry, the colour bitmap's
// header and palette, its pixels and the mask, rows from the bottom.
std::string EncodeIcon(const IconImage& icon);

// Writes the icon file atomically (a failure leaves no partial file) and only
// when its bytes change. Throws PictureError naming the file.
void SaveIconToFile(const IconImage& icon, const std::string& fileName);
void SaveBitmapAsIcon(const Picture& bitmap, const std::string& fileName);

}  // namespace vlm
