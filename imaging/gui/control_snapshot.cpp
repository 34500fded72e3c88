/*
 * Saves what a widget shows, without its scroll bar strip, rescaled on request and in the format
 * of the file name's extension.
 */
#include "imaging/gui/control_snapshot.h"

#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {

constexpr int kScrollBarWidth = 20;

void SaveControlSnapshot(QWidget& control, const std::string& fileName, int height, int width, int jpegQuality) {
  const QRect area(0, 0, control.width() - kScrollBarWidth, control.height());
  // A control 20 pixels wide or narrower leaves nothing to grab: 20 - 20 = 0.
  if (area.width() < 1 || area.height() < 1) throw PictureError(fileName, "the window part shows nothing");
  Picture picture(control.grab(area).toImage());
  if (height > 0 || width > 0) ScaleGraphic(picture, width, height);
  SavePictureByExtension(fileName, picture, jpegQuality);
}

}  // namespace vlm
