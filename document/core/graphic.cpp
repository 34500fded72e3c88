/*
 * Maps a file extension to a picture format name, folding case first, so ".JPG" becomes "jpg" and
 * yields "jpeg".
 */
#include "document/core/graphic.h"

#include "foundation/core/text/shaping/text_case.h"

namespace vlm::richdoc {

std::string GraphicFormatOfExtension(std::string extension) {
  // Only one dot goes: "..png" becomes ".png", which matches no format.
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  extension = LowerAscii(extension);
  if (extension.empty() || extension == "jpg" || extension == "jpeg") return "jpeg";
  if (extension == "gif" || extension == "png" || extension == "svg" || extension == "bmp" || extension == "ico" ||
      extension == "wmf" || extension == "emf")
    return extension;
  if (extension == "dib") return "bmp";
  return "";
}

}  // namespace vlm::richdoc
