/*
 * Replaces the first %BREAD-CRUMB% with a trail of category, submenu and page name, itself written
 * with placeholders that a later step has to fill.
 */
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/navigation/sitemap_lines.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string BuildBreadcrumb(const std::string& html, int categoryStyle, int pageStyle, const std::string& target) {
  const std::string targetAttribute = target.empty() ? "" : " target=\"" + HtmlAttributeValue(target) + "\"";
  const std::string categoryClass = "rvts" + std::to_string(categoryStyle);
  std::string trail;
  // The language list needs an open project with at least two languages. A category style of 4
  // asks for %SITELANGUAGES(8)%.
  if (const NavigationProject project = OpenNavigationProject(); project && project.settings->GetLanguageCount() > 1)
    trail = "%SITELANGUAGES(" + std::to_string(categoryStyle + 4) + ")% ";
  trail += "<a class=\"" + categoryClass + "\" href=\"%W_CATEGORY_URL%\" title=\"%W_CATEGORY%\"" + targetAttribute +
           ">%W_CATEGORY%</a> - ";
  // The bc_sub marks enclose the link together with its separator, so the submenu part can be
  // handled as one piece.
  trail += "<bc_sub><a class=\"" + categoryClass + "\" href=\"%W_SUBMENUURL%\" title=\"%W_SUBMENUNAME%\"" +
           targetAttribute + ">%W_SUBMENUNAME%</a> - </bc_sub>";
  trail += "<span class=\"rvts" + std::to_string(pageStyle) + "\" title=\"%W_MENUNAME%\">%W_MENUNAME%</span>";
  return ReplaceFirst(html, "%BREAD-CRUMB%", trail);
}

}  // namespace vlm
