/*
 * Lets the base panel paint first, then covers everything with one fill.
 */
#include "foundation/gui/controls/panel_paint.h"

#include <QPainter>

namespace vlm {

void TPanelPaint::paintEvent(QPaintEvent* event) {
  TPanel::paintEvent(event);
  QPainter(this).fillRect(rect(), Color());
}

}  // namespace vlm
