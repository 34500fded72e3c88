// The transparent text picture laid over photos as a watermark.
#pragma once
#include <QFont>
#include <string>

#include "imaging/core/pictures/picture.h"

namespace vlm {

// The text (UTF-8; empty gives "Watermark") in Color on a transparent ground,
// its alpha following the darkness of the drawn letters. The picture is 1.4
// times the text's width, and 3.6 times its height for Angle 0 or 180, else
// twice its height, so a later rotation has room. Rotating is the caller's.
Picture MakeWatermarkPng(const QFont& font, TColor color, const std::string& text, int angle);

}  // namespace vlm
