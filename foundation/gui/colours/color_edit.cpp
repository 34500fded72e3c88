#include "foundation/gui/colours/color_edit.h"

#include <QLineEdit>
#include <QPalette>

#include "foundation/core/colours/qt_color.h"

namespace vlm {
namespace {

constexpr char kColorProperty[] = "vlmColor";

// "No colour" is drawn grey, so that its white "none" stays readable.
const QColor kNoColorBase(0x80, 0x80, 0x80);

void Paint(QLineEdit* box, TColor color, const QString& text, TColor textColor) {
  box->setProperty(kColorProperty, static_cast<qulonglong>(color));
  QPalette palette = box->palette();
  const QColor base = color == clNone ? kNoColorBase : ToQColor(color);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, ToQColor(textColor));
  box->setPalette(palette);
  box->setText(text);
}

}  // namespace

TColor ColorEditColor(const QLineEdit* box) {
  const QVariant stored = box->property(kColorProperty);
  return stored.isValid() ? static_cast<TColor>(stored.toULongLong()) : clWindow;
}

QString GetColorEditValue(const QLineEdit* box) {
  const QString text = box->text();
  return text.compare("none", Qt::CaseInsensitive) == 0 ? QString() : text;
}

void SetColorEdit(QLineEdit* box, TColor color, bool force) {
  if (!force && color == ColorEditColor(box)) return;
  if (color == clNone || color == clWindowText) {
    Paint(box, color, "none", clWhite);
  } else {
    Paint(box, color, QString::fromStdString(ColorToHtml(color)), OppositeColor(color));
  }
}

void ClearColorEdit(QLineEdit* box) { Paint(box, clNone, "none", clWhite); }

}  // namespace vlm
