// A paragraph style's background in the page editor: its colour and its
// picture, which stays cached while the style's CSS keeps a url.
#pragma once
#include <QImage>
#include <QPainter>
#include <QRect>
#include <string>
#include <string_view>

#include "foundation/core/colours/colours.h"

namespace vlm {

// The paragraph's background rectangle as the editor keeps it between paints.
struct ParagraphBackground {
  TColor colour = clNone;
  QImage picture;  // loaded once from the CSS's url(../…); freed when the url goes
};

// InColour is false for the monochrome drawing modes, which leave the colour out.
void PaintParagraphBackground(QPainter& painter, ParagraphBackground& background, const QRect& rect,
                              std::string_view css, const std::string& projectFolder, bool inColour);

}  // namespace vlm
