/*
 * Works out a drop-down form's place from the control's global rectangle, the form's size and the
 * screen's available area, and separately tints a line edit by its prefix.
 */
#include "site/gui/drop_down_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include "site/core/pages/drop_down_position.h"

namespace vlm {

void PositionDropDownForm(const QWidget& control, QWidget& form) {
  const QPoint topLeft = control.mapToGlobal(QPoint(0, 0));
  const QScreen* screen = control.screen() != nullptr ? control.screen() : QApplication::primaryScreen();
  // With no screen at all, a 65536 by 65536 area from the origin stands in.
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
  const ScreenPoint at =
      DropDownFormPosition({topLeft.x(), topLeft.y(), control.width(), control.height()}, form.width(), form.height(),
                           {area.left(), area.top(), area.width(), area.height()});
  form.move(at.left, at.top);
}

void MarkEditByPrefix(QLineEdit& edit, std::string_view firstPrefix, std::string_view secondPrefix) {
  QPalette palette = edit.palette();
  // The normal colour comes from the application's palette, since the box's own may still hold the
  // earlier red.
  const QColor base = LacksPrefix(edit.text().toStdString(), firstPrefix, secondPrefix)
                          ? QColor(Qt::red)
                          : QApplication::palette(&edit).color(QPalette::Base);
  palette.setColor(QPalette::Base, base);
  edit.setPalette(palette);
}

}  // namespace vlm
