/*
 * Fills a sitemap preview page with sample names in place of build-time macros and, for a language
 * footer, turns the inner_div comments into a real footer box; each of the two steps runs only
 * when its flag is set.
 */
#include "plugins/core/widgets/sitemap_preview.h"

#include "foundation/core/text/search/text_replace.h"

namespace vlm {

std::string SitemapPreviewPage(std::string page, bool breadcrumb, bool footer, const std::string& classPrefix) {
  if (breadcrumb) {
    if (const size_t start = page.find("%SITELANGUAGES("); start != std::string::npos)
      if (const size_t end = page.find(")%", start); end != std::string::npos)
        page.replace(start, end + 2 - start, "English");
    page = ReplaceAll(page, "%W_CATEGORY%", "Menu Title");
    page = ReplaceAll(page, "%W_MENUNAME%", "Page Title");
    page = ReplaceAll(page, "%W_SUBMENUNAME%", "SubPage Title");
  }
  if (footer) {
    page = ReplaceFirst(
        page, "<!--inner_div-->",
        "<div id=\"footer\" class=\"" + classPrefix + "footer " + classPrefix + "footer-body\" style=\"z-index:1\">");
    page = ReplaceFirst(page, "<!--/inner_div-->", "</div>");
  }
  return page;
}

}  // namespace vlm
