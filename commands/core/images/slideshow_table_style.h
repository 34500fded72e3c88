// The table styles a slideshow's thumbnail table can take (the shipped
// "slideshow2.def": "none", "white", "black", "black2", "green", "blue"):
// each style's ".table{", ".mainview{" and ".thumbnail{" rules, put on the
// table, the main view and the thumbnails.
#pragma once
#include <string>

#include "document/core/document.h"

namespace vlm {

constexpr const char* kSlideshowTableStyles = "slideshow2.def";

// The rule Selector ("{" included, as ".table{") of a style's text, "" when
// it has none.
std::string SlideshowStyleRule(const std::string& styleText, const std::string& selector);

// A picture's style keys from a rule: "&borderradiuscss=" with its
// "border-radius…;" declaration and "&margincss=" with its "margin…;"
// declaration, each only when the rule has it.
std::string SlideshowPictureStyle(const std::string& rule);

// The ".table{" rule put on Table: a solid border, a background picture
// that lies in ExtimagesFolder, the background colour where the table has
// none; returns the table's tag (background and corner keys, "" for none).
std::string ApplySlideshowTableRule(richdoc::Table& table, const std::string& rule, const std::string& extimagesFolder);

}  // namespace vlm
