/*
 * Makes the GIF that stands for a Flash object: settles the object's size, draws a framed box
 * within the size limit, centres the sign in it, then encodes and saves the picture. Two sizes run
 * side by side, the object's for the result and the file name, the drawn one for the picture.
 */
#include "editor/core/media/flash_placeholder.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/numbers/fit_size.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/gif_encoder.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm::editor {
namespace {

// The given side counts only when the requested one is 0 or less: requested 1 with given 300 still
// makes 45.
int SideOf(int requested, int given) {
  const int side = requested > 0 ? requested : given;
  return side < 2 ? 45 : side;
}

// The object's size, or that scaled down into the largest placeholder.
std::pair<int, int> DrawnSize(int width, int height) {
  if (width <= kLargestPlaceholderSide && height <= kLargestPlaceholderSide) return {width, height};
  int drawnWidth = 0, drawnHeight = 0;
  CalcFitSize(width, height, kLargestPlaceholderSide, kLargestPlaceholderSide, drawnWidth, drawnHeight, kFitInside,
              false);
  // Extreme proportions could round a side to nothing: 8192 by 2 shrinks four times, to half a
  // pixel of height.
  return {std::clamp(drawnWidth, 1, kLargestPlaceholderSide), std::clamp(drawnHeight, 1, kLargestPlaceholderSide)};
}

}  // namespace

FlashPlaceholder MakeFlashPlaceholder(int requestedWidth, int requestedHeight, int width, int height,
                                      const std::string& imagesFolder, const std::string& programFolder) {
  FlashPlaceholder result;
  result.width = SideOf(requestedWidth, width);
  result.height = SideOf(requestedHeight, height);
  // Named by the object's size, so objects of equal size share one file.
  result.fileName = "flash_" + std::to_string(result.width) + "_" + std::to_string(result.height) + ".gif";
  const auto [drawnWidth, drawnHeight] = DrawnSize(result.width, result.height);
  Picture box = NewBitmap(drawnWidth, drawnHeight);
  {
    // The painter must end with this block, before the image is encoded.
    QPainter painter(&box.image);
    painter.setPen(Qt::black);
    // Qt's outline of a rectangle reaches one pixel past its width and height, hence the - 1.
    painter.drawRect(0, 0, drawnWidth - 1, drawnHeight - 1);
    const std::string signFile =
        FindPathNoCase(IncludeTrailingSlash(programFolder) + "install/PageTemplates/flash.bmp");
    if (!signFile.empty()) {
      try {
        Picture sign = LoadPicture(signFile);
        const int room = drawnWidth - 5, roomHeight = drawnHeight - 5;
        if (sign.width() >= room || sign.height() >= roomHeight) {
          int fitWidth = 0, fitHeight = 0;
          CalcFitSize(sign.width(), sign.height(), room, roomHeight, fitWidth, fitHeight, kFitInside, false);
          ScaleBitmapTo(sign, fitWidth, fitHeight);
        }
        painter.drawImage((drawnWidth - sign.width()) / 2, (drawnHeight - sign.height()) / 2, sign.image);
      } catch (const PictureError&) {
        // A damaged sign leaves the framed box, which still marks the object.
      }
    }
  }
  result.graphic.format = "gif";
  result.graphic.bytes = EncodeGif(box, 256);
  // An object of 4096 by 1024 has a graphic of 2048 by 512 here, while the result keeps 4096 by
  // 1024.
  result.graphic.width = drawnWidth;
  result.graphic.height = drawnHeight;
  // Outside the try above, so a failed save reaches the caller.
  SavePictureBytes(IncludeTrailingSlash(imagesFolder) + result.fileName, result.graphic.bytes);
  return result;
}

}  // namespace vlm::editor
