/*
 * Expands the navigation macros of a page in place, one kind after another, and changes nothing
 * when no project is open. The sitemap builders get the whole page and return it with their macro
 * replaced, while the combo box builder returns only its element, which is put into the page here.
 */
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/navigation/sitemap_lines.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

void ExpandMenuComboBoxes(const std::string& language, const std::string& pageFolder, int pageType, int pageId,
                          std::string& html) {
  const std::string projectFolder = OpenNavigationProject().folder;
  if (Contains(html, "%MENU-COMBOBOX%"))
    html = ReplaceUntilGone(html, "%MENU-COMBOBOX%",
                            BuildMenuComboBox(true, true, pageId, pageType, 1, projectFolder, pageFolder, language));
  if (!Contains(html, "%MENU-COMBOBOX(")) return;
  // An unclosed macro is only its opening: it gets the default size and the rest of the page stays.
  std::string macro = ExtractBetweenWithMarkersCS(html, "%MENU-COMBOBOX(", ")%", true);
  if (macro.empty()) macro = "%MENU-COMBOBOX(";
  // An unclosed macro has no argument to extract, so its size falls back to 1.
  const int size = ParseInt(ExtractBetweenCS(macro, "%MENU-COMBOBOX(", ")%"), 1);
  ReplaceAllNoCaseIn(html, macro,
                     BuildMenuComboBox(true, true, pageId, pageType, size, projectFolder, pageFolder, language));
}

}  // namespace

void ExpandSitemapMacros(const std::string& language, const std::string& category, const std::string& pageFolder,
                         int pageType, int pageId, std::string& html) {
  if (!OpenNavigationProject()) return;
  if (Contains(html, "%CATEGORY-SITEMAP")) html = BuildCategorySitemap(true, html, language, category, -1, 0, "");
  SitemapRequest request;
  request.pageFolder = pageFolder;
  request.language = language;
  if (Contains(html, "%SITEMAP%")) {
    // The plain macro is rewritten as the named one because BuildSitemap looks for the opening
    // bracket.
    ReplaceAllIn(html, "%SITEMAP%", "%SITEMAP(VERTICAL)%");
    html = BuildSitemap(html, request);
  }
  // One BuildSitemap call fills one macro text with its copies, so a named sitemap beside the
  // plain one needs this second call.
  if (Contains(html, "%SITEMAP(")) html = BuildSitemap(html, request);
  if (Contains(html, "%ABSITEMAP")) html = BuildAlphabeticSitemap(html, request);
  if (!language.empty()) ExpandMenuComboBoxes(language, pageFolder, pageType, pageId, html);
}

}  // namespace vlm
