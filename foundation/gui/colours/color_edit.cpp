/*
 * Turns a line edit into a colour swatch and reads the colour back from it. The exact TColor sits
 * in a dynamic property on the box, because the palette alone can't tell clNone from a real mid
 * grey. SetColorEdit and ClearColorEdit go through Paint, which sets swatch and text together,
 * while typing goes through ShowTypedColour, which repaints the swatch and leaves the text alone.
 * GetColorEditValue weighs the text against the stored colour.
 */
#include "foundation/gui/colours/color_edit.h"

#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>

#include "foundation/core/colours/qt_color.h"
#include "foundation/core/colours/typed_colour.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

constexpr char kColorProperty[] = "vlmColor";

// "No colour" is drawn grey, so that its white "none" stays readable.
const QColor kNoColorBase(0x80, 0x80, 0x80);

// Property and palette must change together: ColorEditColor reads only the property, the user sees
// only the palette.
void PaintSwatch(QLineEdit* box, TColor color, TColor textColor) {
  box->setProperty(kColorProperty, static_cast<qulonglong>(color));
  QPalette palette = box->palette();
  const QColor base = color == clNone ? kNoColorBase : ToQColor(color);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, ToQColor(textColor));
  box->setPalette(palette);
}

void Paint(QLineEdit* box, TColor color, const QString& text, TColor textColor) {
  PaintSwatch(box, color, textColor);
  box->setText(text);
}

// The three excluded values mean that no particular colour was chosen, so GetColorEditValue gives
// an empty string for them.
bool IsPainted(TColor color) { return color != clNone && color != clWindow && color != clWindowText; }

}  // namespace

TColor ColorEditColor(const QLineEdit* box) {
  const QVariant stored = box->property(kColorProperty);
  return stored.isValid() ? static_cast<TColor>(stored.toULongLong()) : clWindow;
}

QString GetColorEditValue(const QLineEdit* box) {
  const std::string text = box->text().toStdString();
  if (IsTypedHexColour(text)) return QString::fromStdString(std::string(TypedColourDigits(text)));
  if (TypedColourDigits(text).empty() || SameTextAscii(TrimView(text), "none")) return {};
  // A half-typed or mistyped text stands for the colour the swatch still shows.
  const TColor swatch = ColorEditColor(box);
  return IsPainted(swatch) ? QString::fromStdString(ColorToHtml(swatch)) : QString();
}

void ShowTypedColour(QLineEdit* box) {
  const std::string text = box->text().toStdString();
  if (TrimView(text).empty() || SameTextAscii(TrimView(text), "none")) {
    PaintSwatch(box, clNone, clWhite);
  } else if (IsTypedHexColour(text)) {
    const TColor color = HtmlToColor(TypedColourDigits(text));
    PaintSwatch(box, color, ContrastTextColor(color));
  }
}

void SetColorEdit(QLineEdit* box, TColor color, bool force) {
  // A box that was never painted reads as clWindow, so an unforced clWindow leaves it untouched.
  if (!force && color == ColorEditColor(box)) return;
  if (color == clNone || color == clWindowText) {
    // clWindowText is stored as itself even though the text says "none", so ColorEditColor still
    // tells it from clNone.
    Paint(box, color, "none", clWhite);
  } else {
    Paint(box, color, QString::fromStdString(ColorToHtml(color)), ContrastTextColor(color));
  }
}

bool DropTypedHash(QLineEdit* box) {
  const QString text = box->text();
  if (!text.startsWith('#')) return false;
  const QSignalBlocker quiet(box);
  // setText moves the caret to the end, so its place is saved first: "#12" with the caret at 3
  // becomes "12" with the caret at 2. The max covers a caret standing before the "#".
  const int cursor = box->cursorPosition();
  box->setText(text.mid(1));
  box->setCursorPosition(std::max(0, cursor - 1));
  return true;
}

void FollowTypedColour(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textEdited, box, [box] {
    // The hash goes first, so that ShowTypedColour reads the shortened text. setText doesn't emit
    // textEdited, so this handler isn't entered again.
    DropTypedHash(box);
    ShowTypedColour(box);
  });
}

void ClearColorEdit(QLineEdit* box) { Paint(box, clNone, "none", clWhite); }

}  // namespace vlm
