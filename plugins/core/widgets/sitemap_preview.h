// The sitemap dialog's preview page: what only a page build fills in is
// shown with stand-ins, and a language footer's list sits in the footer box
// it will sit in on the site.
#pragma once
#include <string>

namespace vlm {

// Page: the preview page with the generated list in it. A breadcrumb trail
// shows "English" for its language list and "Menu Title", "Page Title" and
// "SubPage Title" for the names; on a language footer the first
// "<!--inner_div-->" … "<!--/inner_div-->" becomes the template's footer box
// (class names with ClassPrefix).
std::string SitemapPreviewPage(std::string page, bool breadcrumb, bool footer, const std::string& classPrefix);

}  // namespace vlm
