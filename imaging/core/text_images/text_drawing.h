// Drawing and measuring the text of a text image with its settings: the font,
// the shadow run, rotated text. Factor is the supersampling factor: the
// settings rectangle and font are multiplied by it.
#pragma once
#include <QFont>
#include <QPainter>
#include <QRect>
#include <string>
#include <utility>
#include <vector>

#include "imaging/core/pictures/picture.h"
#include "imaging/core/text_images/text_image_settings.h"

namespace vlm {

// The settings' font at Factor times its point size (96 dots per inch).
QFont QtFontOf(const TWebImageIni& settings, int factor);

// The rectangle the text needs when laid out from the settings rectangle's
// top-left corner (left and top kept, right and bottom following the text).
QRect MeasureText(const TWebImageIni& settings, const std::string& text, bool singleLine);
// A text with line breaks measured line by line: widest line + 2 × RECTLEFT
// wide, 2 × RECTTOP + the lines' heights and a quarter line between lines high.
QRect MeasureTextLines(const TWebImageIni& settings, const std::string& text);

// The offsets of the shadow copies: one at the full extents for a simple
// shadow, else (i, j) for i to the first and j to the second extent where
// i = j or either passes the smaller extent.
std::vector<std::pair<int, int>> ShadowOffsets(int extentI, int extentII, bool simple);

// The shadow copies in the shadow colour (blurred with BLUR), then the text
// in Colour; both on a transparent ground, rotated by TEXT_ANGLE.
void DrawTextShadow(Picture& canvas, const TWebImageIni& settings, const std::string& text, int factor, bool singleLine,
                    bool frameText, int alpha = 255);
void DrawTextOn(Picture& canvas, const TWebImageIni& settings, const std::string& text, int factor, bool singleLine,
                bool frameText, int alpha = 255);

}  // namespace vlm
