// Writing backgrounds as CSS: colour and picture, gradients with two or four
// stops, and the hover colour and position. "none" counts as no colour or
// picture.
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/css/css_records.h"

namespace vlm {

// "background: colour url(…) repeat fixed position;" — repeat, attachment and
// position only with a picture. Without colour and picture, Longhand writes
// background-repeat and background-position. background-origin and
// background-size follow when set.
std::string BuildCssBackground(std::string_view color, std::string_view image, std::string_view repeat,
                               std::string_view position, std::string_view origin, std::string_view size, int alpha,
                               bool fixed, bool longhand);
// Every kind of background of the record: a gradient when GradientType is
// set, else colour and picture, else (Longhand) repeat, attachment and
// position, or (not Longhand, the hover state) the hover colour and position.
std::string BuildCssGradient(const TCssBgStyle& bg, bool longhand);
// The colour value alone (with a leading blank when it carries its "#").
std::string BuildCssBackgroundColor(const TCssBgStyle& bg);

}  // namespace vlm
