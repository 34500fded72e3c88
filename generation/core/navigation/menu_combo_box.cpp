/*
 * Turns the site index lines into one HTML select element that jumps to the chosen page. A visible
 * line whose menu differs from the one before becomes that menu's heading option, and the pages
 * after it are added below. The options of a menu gather in a buffer and reach the output only
 * when the next menu starts or the list ends.
 */
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/navigation/sitemap_lines.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

std::string BareCategoryOption(const std::string& link, const std::string& category) {
  return "<option value=\"" + HtmlAttributeValue(link) + "\">" + LineHtml(category) + "</option>";
}

}  // namespace

std::string BuildMenuComboBox(bool allMenus, bool withSubPages, int pageId, int pageType, int size,
                              const std::string& projectFolder, const std::string& pageFolder,
                              const std::string& language) {
  std::string out = "<select name=\"cmb\" class=\"input1\" size=\"" + std::to_string(size) +
                    "\" onchange=\"top.location.href = this.options[this.selectedIndex].value; return true\">\r\n";
  std::string category, categoryLink, pending;
  // A menu whose pages are all left out leaves no option.
  auto flush = [&] {
    if (pending != BareCategoryOption(categoryLink, category)) out += pending;
  };
  for (const std::string& line : SitemapLines(projectFolder, language, allMenus, pageId)) {
    if (IsHiddenInSitemap(line, !language.empty())) continue;
    const std::string name = Trim(GetField(line, 1));
    std::string link = GetField(line, 2);
    if (pageType == page_type::kIntro) ReplaceFirstNoCaseIn(link, "../", "");
    // A link with a colon, such as "mailto:", is absolute and stays as it is; "page/a.html" seen
    // from a page in a folder becomes "../page/a.html".
    if (!pageFolder.empty() && link.find("../") == std::string::npos && link.find(':') == std::string::npos)
      link = "../" + link;
    const std::string lineCategory = GetField(line, 3);
    if (lineCategory != category) {
      flush();
      category = lineCategory;
      categoryLink = link;
      pending = BareCategoryOption(link, category);
      continue;
    }
    const bool subPage = IsSubPageLine(line);
    if (subPage && !withSubPages) continue;
    // The page id must be above 0: a line without a number in field 12 reads as 0 and would
    // otherwise match a page id of 0.
    const bool selected = pageId > 0 && ParseInt(GetField(line, 12), 0) == pageId;
    pending += std::string("<option ") + (selected ? "selected=\"selected\" " : "") + "value=\"" +
               HtmlAttributeValue(link) + "\">" + (subPage ? "&nbsp;&nbsp;&nbsp;&nbsp;" : "&nbsp;&nbsp;") +
               LineHtml(name) + "</option>";
  }
  // No later line closes the last menu, so it is written here.
  flush();
  return out + "</select>\r\n";
}

}  // namespace vlm
