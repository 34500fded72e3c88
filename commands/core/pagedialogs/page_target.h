// What the advanced page settings allow for a page kind, and the page's link
// target as its target box shows and stores it.
#pragma once
#include <string>

namespace vlm {

// Kinds that are reached only through the site: no outside link.
bool PageTypeTakesOutsideLink(int pageType);
// Kinds whose menu entry opens no other window: no target.
bool PageTypeTakesTarget(int pageType);

// The target box's entries: a blank, then these two.
inline constexpr const char* kTargetWholePage = "Whole page";
inline constexpr const char* kTargetNewWindow = "New Window";

// How the box shows the stored W_FRAME: "_top" and "_blank" by name, an
// empty value or another value with "_" as the blank entry (" "), any other
// value as typed.
std::string PageTargetBoxText(const std::string& frame);
// The value stored for the box's text: "_top", "_blank" or the text trimmed.
std::string PageTargetValue(const std::string& boxText);

}  // namespace vlm
