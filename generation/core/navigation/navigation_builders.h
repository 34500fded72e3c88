// Navigation macros: lists of the site's menus and pages built from the site
// index, not the page table, so a list shows what the last index write saw.
// Builders given a style n write the current item with class "rvts" + n and
// links with class "rvts" + (n + 4); a style below 0 is taken from the page
// or the template. A target, when given, is added to every link.
#pragma once
#include <string>

namespace vlm {

// Every navigation macro of a page: %CATEGORY-SITEMAP…%, %SITEMAP…%,
// %ABSITEMAP(…)% and, for a page with a language, %MENU-COMBOBOX…%.
void ExpandSitemapMacros(const std::string& language, const std::string& category, const std::string& pageFolder,
                         int pageType, int pageId, std::string& html);

// One select element listing the menus of the language and their pages.
std::string BuildMenuComboBox(bool allMenus, bool withSubPages, int pageId, int pageType, int size,
                              const std::string& projectFolder, const std::string& pageFolder,
                              const std::string& language);

// %CATEGORY-SITEMAP% / %CATEGORY-SITEMAP-HOR%: the menus of the language, the
// page's own as plain text, between block markers the menu refresh finds again.
std::string BuildCategorySitemap(bool allMenus, const std::string& html, const std::string& language,
                                 const std::string& category, int style, int pageId, const std::string& target);

// %BREAD-CRUMB%: the crumb trail, made of macros page composition fills.
std::string BuildBreadcrumb(const std::string& html, int categoryStyle, int pageStyle, const std::string& target);

// The template sitemaps: %SITEMAP(NAME|n)%, %ABSITEMAP(letters|n|item)% and
// %COLUMNSITEMAP% from the template's SITEMAP_…, ABSITEMAP_… and
// COLUMNSITEMAP_… blocks.
struct SitemapRequest {
  bool allMenus = true;
  bool withSubPages = true;
  std::string pageFolder;
  std::string language;
  int categoryStyle = -1;
  int pageStyle = -1;
  int pageId = 0;
  std::string target;
};
std::string BuildSitemap(const std::string& html, const SitemapRequest& request);
std::string BuildAlphabeticSitemap(const std::string& html, const SitemapRequest& request);
// Style: the style text whose %BODY_WIDTH% and %COLUMN_WIDTH% are filled in.
std::string BuildColumnSitemap(const std::string& html, const SitemapRequest& request, int columnWidth,
                               std::string& style);

}  // namespace vlm
