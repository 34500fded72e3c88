// The picture rollover script of the template (ROLLOVER_JQUERY), put into
// the head of pages that use rollover pictures.
#pragma once
#include <string>

namespace vlm {

// Fragment: plugin content, where a forms plugin may hold rollover buttons.
std::string AddRolloverScript(const std::string& html, bool fragment);

}  // namespace vlm
