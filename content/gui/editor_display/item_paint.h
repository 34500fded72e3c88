// Frames of selected objects and paragraph borders that take their widths,
// colours and line styles from CSS.
#pragma once
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <string_view>

namespace vlm {

// A selected object: a 1-pixel frame in the selection colour, then the frame
// its tag asks for ("&BWIDTH=", "&BCOLOR=", "&BSTYLE="). No selection
// colour, no frames.
void DrawSelectedObjectFrame(QPainter& painter, const QRect& box, std::string_view tag, const QColor& selection);

// When Css holds Side ("border-top:" …): the pen's width, colour and style
// from the declaration (width 0 for "none" or no number); false otherwise.
bool ApplyBorderSideCss(std::string_view side, std::string_view css, QPen& pen);

}  // namespace vlm
