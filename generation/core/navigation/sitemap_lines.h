// What the navigation builders share: the site index lines they list, the
// template blocks they fill, and the link and item rules of those blocks.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class TWebIni;

// The open project's folder and settings; the builders change nothing
// without an open project.
struct NavigationProject {
  std::string folder;
  const TWebIni* settings = nullptr;
  explicit operator bool() const { return settings != nullptr; }
};
NavigationProject OpenNavigationProject();

// The index lines of a language (or all languages), hidden-in-sitemap ones
// kept (they are told apart with IsHiddenInSitemap).
std::vector<std::string> SitemapLines(const std::string& projectFolder, const std::string& language, bool allMenus,
                                      int pageId);
// Field 7 of a language section's line, field 20 of a full line.
bool IsHiddenInSitemap(const std::string& line, bool withLanguage);
// Field 4: a level-1 page.
bool IsSubPageLine(const std::string& line);

// A block of the project's template (site.ini along its fall-backs), "" when missing.
std::string TemplateBlock(const TWebIni& settings, const std::string& name);

// The first "%TARGET%" of an item block becomes the target attribute, or goes.
std::string ApplyTarget(const std::string& block, const std::string& target);
// The first class attribute found from Start (any case) becomes "class=\"rvts" + style + "\"".
std::string ApplyClassStyle(const std::string& block, int style, const std::string& start = "class=\"");
// The index link for a page in PageFolder: root pages lose the first "../",
// others get "../" in front of a link that holds neither "../" nor "http".
std::string SitemapLink(const std::string& link, const std::string& pageFolder);
// The item block with every %URL% and %ITEM% (any case) filled in; the link
// has its double quotes written as "&quot;" since it goes into an attribute.
std::string SitemapItem(const std::string& block, const std::string& link, const std::string& name);
// An index line's name or menu as HTML text: the index's own references
// read back, then "&", "<", ">" and quotes encoded, so a page name never
// becomes markup in a sitemap.
std::string LineHtml(const std::string& indexText);

}  // namespace vlm
