// Small routines over the site's text stylesheets: the time-stamped copy,
// the no-frames links, the menu editor's body style and the reduced
// stylesheet of one page.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Writes web/documents/textstyles.css: Css with every ".jpg", ".gif" and
// ".png" followed by "?d=" and a time stamp, so visitors' picture caches refresh.
void WriteTextStylesCss(const std::string& projectFolder, std::string_view css);

// Links to "textstyles.css" or "documents/textstyles.css" point at the
// no-frames sheet "documents/textstyles_nf.css" instead (first of each).
std::string UseNoFramesTextStyles(std::string_view html);

// The body style of the menu HTML editor: for design-tool templates the
// inner "body {" rule and the "<prefix>hmenu ul a{" rule, else ".smenu{".
std::string ReadMenuCss(bool isDesignToolTemplate, const std::string& projectFolder, std::string_view prefix);

// The stylesheet of one page for the e-mail export: base rules, then the
// rules of <Folder>textstyles_nf.css for the classes and ids the page uses.
std::string BuildTextStylesCss(std::string_view html, const std::string& folder, std::string_view htmlOutput);

}  // namespace vlm
