/*
 * Encodes a picture as one of the factory's output kinds and writes it to a file. For JPEG, GIF
 * and PNG the same bytes are then decoded into the caller's picture, so it shows what the format
 * kept, such as JPEG losses. For SVG the picture stays as it was.
 */
#include "imaging/core/factory/factory_image_file.h"

#include "foundation/core/text/encoding/base64.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {

std::string EmbeddedPngSvg(const std::string& pngBytes, int width, int height) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<image width=\"" + w + "\" height=\"" + h +
         "\" xlink:href=\"data:image/png;base64," + EncodeBase64(pngBytes) + "\"/>\n</svg>\n";
}

std::string SaveFactoryImage(Picture& picture, int kind, bool keepGif, const std::string& folder,
                             const std::string& baseName, int quality) {
  const std::string extension = FactoryExtension(kind);
  if (extension.empty()) return {};
  // The parts are joined without a separator, so the folder must end with one.
  const std::string file = folder + baseName + extension;
  std::string bytes;
  switch (kind) {
    case kFactoryJpeg: bytes = EncodePicture(FlattenToBitmap(picture), PictureFormat::kJpeg, quality); break;
    case kFactoryGif: bytes = EncodePicture(keepGif ? picture : FlattenToBitmap(picture), PictureFormat::kGif); break;
    case kFactoryPng: bytes = EncodePicture(picture, PictureFormat::kPng); break;
    // Only SVG gets here, since unknown kinds have no extension and returned above.
    default: {
      const std::string png = EncodePicture(picture, PictureFormat::kPng);
      SavePictureBytes(file, EmbeddedPngSvg(png, picture.width(), picture.height()));
      return file;
    }
  }
  // Writing comes before decoding, so a failed write throws while the caller's picture is still
  // unchanged.
  SavePictureBytes(file, bytes);
  picture = DecodePicture(bytes, file);
  return file;
}

}  // namespace vlm
