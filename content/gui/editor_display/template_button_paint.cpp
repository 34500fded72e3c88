/*
 * Paints a template button either as a CSS button or from three pictures, as the look decides. The
 * picture form draws the middle first, then the caps, then the caption, all clipped to the box.
 */
#include "content/gui/editor_display/template_button_paint.h"

#include "content/gui/editor_display/css_button_paint.h"
#include "foundation/core/colours/qt_color.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

void DrawTemplateButton(QPainter& painter, const TemplateButtonLook& look, const TemplateButtonPictures& pictures,
                        const QFont& font, std::string_view caption, const QRect& box) {
  if (!DrawsTemplateButtonPicture(look)) {
    DrawCssButtonPlaceholder(painter, TemplateButtonStyleText(look), caption, box);
    return;
  }
  painter.save();
  painter.setClipRect(box);
  const int rightX = box.left() + box.width() - pictures.right.width();
  const int middleX = box.left() + pictures.left.width();
  // The middle fills what the caps leave: in a box 100 wide with caps of 10 and 15 it is 75 wide.
  // In a narrower box with no room it is left out.
  if (!pictures.middle.isNull() && rightX > middleX)
    painter.drawImage(QRect(middleX, box.top(), rightX - middleX, pictures.middle.height()), pictures.middle);
  painter.drawImage(box.topLeft(), pictures.left);
  painter.drawImage(QPoint(rightX, box.top()), pictures.right);
  painter.setFont(font);
  painter.setPen(ToQColor(look.font.color == clNone ? clBlack : look.font.color));
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(UrlDecode(caption)));
  painter.restore();
}

}  // namespace vlm
