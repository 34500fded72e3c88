#include "editor/core/media/flash_placeholder.h"

#include <QPainter>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/numbers/fit_size.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/gif_encoder.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/picture_limits.h"

namespace vlm::editor {
namespace {

int SideOf(int requested, int given) {
  const int side = requested > 0 ? requested : given;
  return side < 2 ? 45 : side;
}

}  // namespace

FlashPlaceholder MakeFlashPlaceholder(int requestedWidth, int requestedHeight, int width, int height,
                                      const std::string& imagesFolder, const std::string& programFolder) {
  FlashPlaceholder result;
  result.width = SideOf(requestedWidth, width);
  result.height = SideOf(requestedHeight, height);
  result.fileName = "flash_" + std::to_string(result.width) + "_" + std::to_string(result.height) + ".gif";
  // The size may come from a movie's header.
  CheckPictureSize(result.width, result.height, result.fileName, "Flash placeholder");
  Picture box = NewBitmap(result.width, result.height);
  {
    QPainter painter(&box.image);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, result.width - 1, result.height - 1);
    const std::string signFile = FindPathNoCase(IncludeTrailingSlash(programFolder) + "install/PageTemplates/flash.bmp");
    if (!signFile.empty()) {
      try {
        Picture sign = LoadPicture(signFile);
        const int room = result.width - 5, roomHeight = result.height - 5;
        if (sign.width() >= room || sign.height() >= roomHeight) {
          int fitWidth = 0, fitHeight = 0;
          CalcFitSize(sign.width(), sign.height(), room, roomHeight, fitWidth, fitHeight, kFitInside, false);
          ScaleBitmapTo(sign, fitWidth, fitHeight);
        }
        painter.drawImage((result.width - sign.width()) / 2, (result.height - sign.height()) / 2, sign.image);
      } catch (const PictureError&) {
        // A damaged sign leaves the framed box, which still marks the object.
      }
    }
  }
  result.graphic.format = "gif";
  result.graphic.bytes = EncodeGif(box, 256);
  result.graphic.width = result.width;
  result.graphic.height = result.height;
  SavePictureBytes(IncludeTrailingSlash(imagesFolder) + result.fileName, result.graphic.bytes);
  return result;
}

}  // namespace vlm::editor
