// Writing the image factory's picture in an output kind: the result file
// "temp_main" the openers collect, and the copies other dialogs save the
// same way (a roll-over picture's grey copy, the images wizard's pictures).
#pragma once
#include <string>

#include "imaging/core/pictures/picture.h"

namespace vlm {

// Encodes the picture as the kind (JPEG at Quality, GIF, PNG, or SVG holding
// the picture as an embedded PNG of its size) into Folder + BaseName + the
// kind's extension, and puts what a page will show back into the picture.
// KeepGif keeps a GIF's transparency; otherwise the picture is made opaque
// first. Gives the file written; "" for an unknown kind, which writes
// nothing. Throws PictureError when the file cannot be written.
std::string SaveFactoryImage(Picture& picture, int kind, bool keepGif, const std::string& folder,
                             const std::string& baseName, int quality);

// An SVG document of the picture's size whose one image is the PNG bytes.
std::string EmbeddedPngSvg(const std::string& pngBytes, int width, int height);

}  // namespace vlm
