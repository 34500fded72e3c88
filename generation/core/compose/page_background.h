// A page's own background carried into the template frame: onto the
// frame's content block or its page-background element, with the matching
// style of the footer cell; a page showing the site's background gets the
// "pagebg" class instead.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

struct PageBackground {
  std::string contentBlock;     // the frame's content block, changed
  std::string pageBgStyle;      // style for "<div id=\"page_bg\">", "" for none
  std::string footerCellStyle;  // attribute text of the footer cell, open quote included
};

// BodyTag is the page's own body tag; ContentBlock the frame's part from
// "<div id=\"xm1\"" to "%PAGE%".
PageBackground ApplyPageBackground(const TWebTemplate& engine, const std::string& bodyTag,
                                   const std::string& contentBlock);

// The footer cell with the style ApplyPageBackground gave.
std::string FooterCellTag(const std::string& footerCellStyle);

}  // namespace vlm
