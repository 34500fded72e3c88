/*
 * Draws a CSS button in layers: border and plain fill first, then a gradient inside the border,
 * and the caption last. Each layer's values are parsed from the two tagged parts of the style
 * text. The painter is saved before the first change and restored after the caption, because the
 * font helper changes font and pen for good.
 */
#include "content/gui/editor_display/css_button_paint.h"

#include <QPainterPath>

#include "content/core/writer/writer_utils.h"
#include "foundation/core/colours/qt_color.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "imaging/core/canvas/gradients.h"

namespace vlm {

// Takes only the first family of a comma list. The size is raised to at least 1 because QFont
// refuses a pixel size of zero or less. Callers that need their old font and pen must save the
// painter themselves.
void ApplyCssFontToCanvas(QPainter& painter, std::string_view css) {
  TCssFontStyle style;
  ParseCssFont(css, style, true);
  std::string family = style.Family.substr(0, style.Family.find(','));
  family = Trim(family);
  QFont font(QString::fromStdString(family.empty() ? "Verdana" : family));
  font.setBold(style.Weight == "bold");
  font.setItalic(style.FontStyle == "italic");
  font.setPixelSize(std::max(1, ParseInt(style.Size.empty() ? "12" : style.Size, 12)));
  painter.setFont(font);
  painter.setPen(ToQColor(HexToColor(style.Color.empty() ? "#000000" : style.Color)));
}

// Hands over to the overload that takes a PictureRect. The far edges are computed from width and
// height because QRect::right() is one less: a rect 10 wide at left 0 passes 10, not 9.
void FillGradientRect(QPainter& painter, QColor colour1, QColor colour2, const QRect& rect, bool vertical) {
  vlm::FillGradientRect(painter, FromQColor(colour1), FromQColor(colour2), vertical,
                        PictureRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()});
}

void DrawCssButtonPlaceholder(QPainter& painter, std::string_view styleText, std::string_view caption,
                              const QRect& box) {
  const std::string css = ExtractBetween(styleText, "<button_css>", "</button_css>");
  TCssBorderStyle border;
  ParseCssBorder(css, border);
  const int penWidth = ParseInt(StripPx(border.Width), 0);
  TCssBgStyle background;
  ParseCssBackground(css, background, false);
  const bool gradient = !background.GradientType.empty();
  // With a gradient this is its first colour, from Step1; Step4 gives the other end.
  const QColor brush = gradient                    ? ToQColor(HtmlToColor(background.Step1.Color))
                       : !background.Color.empty() ? ToQColor(HtmlToColor(background.Color))
                                                   : QColor(Qt::white);
  TCssBorderradiusStyle radii;
  ParseCssBorderRadius(css, radii);
  const int radius = std::max(0, ParseInt(StripPx(radii.All), 0));
  const QRect rect(box.left(), box.top() - 2, box.width(), box.height());

  painter.save();
  painter.setPen(penWidth > 0 ? QPen(ToQColor(HtmlToColor(border.Color)), penWidth) : QPen(Qt::NoPen));
  // With a gradient the shape draws only its border here, as the fill follows below.
  painter.setBrush(gradient ? QBrush(Qt::NoBrush) : QBrush(brush));
  if (radius > 0)
    painter.drawRoundedRect(rect, radius, radius);
  else
    painter.drawRect(rect);
  if (gradient) {
    // The gradient is made at the full button size and scaled into the area inside the border, so
    // both end colours stay visible: 100 pixels with a 2-pixel border shrink to 96.
    QImage fill(rect.size(), QImage::Format_RGB32);
    {
      // The inner scope ends this painter before the image is drawn from.
      QPainter fillPainter(&fill);
      FillGradientRect(fillPainter, brush, ToQColor(HtmlToColor(background.Step4.Color)), fill.rect(),
                       background.GradientType == "vertical");
    }
    const QRect inner = rect.adjusted(penWidth, penWidth, -penWidth, -penWidth);
    QPainterPath clip;
    clip.addRoundedRect(inner, radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(inner, fill);
    // The caption may run past the box, so the clip must be off before it is drawn.
    painter.setClipping(false);
  }
  painter.setBrush(Qt::NoBrush);
  ApplyCssFontToCanvas(painter, ExtractBetween(styleText, "<font_css>", "</font_css>"));
  painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   QString::fromStdString(UrlDecode(caption)));
  painter.restore();
}

}  // namespace vlm
