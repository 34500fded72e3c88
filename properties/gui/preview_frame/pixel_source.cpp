/*
 * Reads the colour at a global screen position, from the screen itself where that works, else by
 * drawing one pixel of the Qt window found there.
 */
#include "properties/gui/preview_frame/pixel_source.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "foundation/core/colours/qt_color.h"
#include "foundation/gui/colours/screen_pick.h"

namespace vlm::props {

bool ScreenPixelSource::PixelAt(const QPoint& globalPosition, TColor& colour) {
  if (ScreenPixelColour(globalPosition, colour)) return true;
  // No picture of the screen: the program's own window under the cursor.
  QWidget* under = QApplication::widgetAt(globalPosition);
  if (!under) return false;
  QWidget* window = under->window();
  // grab() counts from the widget's own corner, so the global position is mapped into the window
  // first.
  const QPoint local = window->mapFromGlobal(globalPosition);
  const QImage pixel = window->grab(QRect(local, QSize(1, 1))).toImage();
  if (pixel.isNull()) return false;
  colour = FromQColor(pixel.pixelColor(0, 0));
  return true;
}

}  // namespace vlm::props
