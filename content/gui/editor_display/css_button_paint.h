// The CSS button's placeholder in the page editor: its box with the border,
// background or two-colour gradient and corner radius of the button's CSS,
// and the caption in the CSS font.
#pragma once
#include <QPainter>
#include <QRect>
#include <string_view>

namespace vlm {

// The painter's font and pen colour from CSS font declarations (Verdana,
// 12 pixels and black where the CSS says nothing).
void ApplyCssFontToCanvas(QPainter& painter, std::string_view css);

// StyleText holds "<button_css>…</button_css>" and "<font_css>…</font_css>";
// Caption is URL-encoded UTF-8. The box is drawn 2 pixels above Box's top.
void DrawCssButtonPlaceholder(QPainter& painter, std::string_view styleText, std::string_view caption,
                              const QRect& box);

// Rect filled with a gradient from Colour1 to Colour2, top to bottom when Vertical.
void FillGradientRect(QPainter& painter, QColor colour1, QColor colour2, const QRect& rect, bool vertical);

}  // namespace vlm
