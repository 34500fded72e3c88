// The markup of a text style as font tags, for the export without CSS:
// "<font size= color= face=>", "<b>", "<i>", "<u>", "<s>", "<sub>", "<sup>"
// for what differs from another style.
#pragma once
#include <string>

#include "document/core/style_sheet.h"

namespace vlm {

// The opening tags of Style where it differs from Base.
std::string WriteFontTags(const richdoc::TextStyle& style, const richdoc::TextStyle& base);
// The closing tags of the same, in reverse order.
std::string WriteFontEndTags(const richdoc::TextStyle& style, const richdoc::TextStyle& base);

}  // namespace vlm
