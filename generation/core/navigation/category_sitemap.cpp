/*
 * Replaces the category sitemap macro of a page with a list of categories, where the page's own
 * category is plain text and the others are links. The macro is found first; the paragraph around
 * it then supplies the text style and is replaced as a whole. Without an open project or a closed
 * macro the text comes back unchanged.
 */
#include <algorithm>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/navigation/sitemap_lines.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// A paragraph whose end lies beyond this many characters counts as not found, and the macro is
// then replaced alone.
constexpr size_t kParagraphWindow = 100000;

struct MacroPlace {
  std::string paragraph;  // the paragraph around the macro, or the macro alone
  bool inParagraph = false;
  int style = 8;
};

// The paragraph that holds the macro at Start, and the text style of its span.
MacroPlace FindMacroPlace(const std::string& html, size_t start, const std::string& macro) {
  const std::string before = html.substr(0, start);
  const size_t classed = before.rfind("<p class=\"");
  const size_t plain = before.rfind("<p>");
  size_t p = std::string::npos;
  if (classed != std::string::npos) p = classed;
  // The later of the two openings is the one nearest to the macro.
  if (plain != std::string::npos && (p == std::string::npos || plain > p)) p = plain;
  if (p != std::string::npos) {
    const std::string window = html.substr(p, kParagraphWindow);
    const size_t close = FindAsciiNoCase(window, "</p>");
    if (close != std::string::npos) {
      const std::string paragraph = window.substr(0, close + 4);
      // The nearest opening may belong to a paragraph that ends before the macro, so the text is
      // checked for it. A span of class "rvts12" gives style 12; where no number can be read the
      // style is 0, not the 8 used outside a paragraph.
      if (PosText("%CATEGORY-SITEMAP", paragraph) > 0)
        return {paragraph, true, ParseInt(ExtractBetween(paragraph, "class=\"rvts", "\""), 0)};
    }
  }
  return {macro, false, 8};
}

// A paragraph aligned centre or right becomes an aligned block.
std::string AlignedParagraph(std::string paragraph) {
  const ProjectValues& values = projectValues();
  const std::string centred = ReplaceFirst(paragraph, "<p class=\"rvps1\">", values.alignCenter);
  const std::string right = ReplaceFirst(centred, "<p class=\"rvps2\">", values.alignRight);
  // No difference means neither alignment matched, so the closing tag stays. Otherwise it must
  // become a div's end, to fit the opening that the project value put in.
  if (right == paragraph) return paragraph;
  return ReplaceFirstNoCase(right, "</p>", "</div>");
}

}  // namespace

std::string BuildCategorySitemap(bool allMenus, const std::string& html, const std::string& language,
                                 const std::string& category, int style, int pageId, const std::string& target) {
  const NavigationProject project = OpenNavigationProject();
  const size_t start = FindAsciiNoCase(html, "%CATEGORY-SITEMAP");
  if (!project || start == std::string::npos) return html;
  const size_t end = html.find('%', start + 1);
  if (end == std::string::npos) return html;  // an unclosed macro stays
  const std::string macro = html.substr(start, end + 1 - start);
  const bool horizontal = PosText("-HOR", macro) > 0;
  MacroPlace place = FindMacroPlace(html, start, macro);
  // A style of 0 or more from the caller wins over the one read from the page.
  if (style >= 0) place.style = style;

  const std::string targetAttribute = target.empty() ? "" : " target=\"" + HtmlAttributeValue(target) + "\"";
  const std::string lineEnd = horizontal ? "&nbsp;\r\n" : "<br" + projectOutputValues().tagEnd;
  std::string entries, lastCategory;
  bool any = false;
  for (const std::string& line : SitemapLines(project.folder, language, allMenus, pageId)) {
    if (IsHiddenInSitemap(line, !language.empty())) continue;
    const std::string lineCategory = GetField(line, 3);
    // Only a change of category starts an entry, so lines in the order A, A, B, A give A, B, A.
    // The flag lets a nameless first category through, since lastCategory starts empty too.
    if (any && lineCategory == lastCategory) continue;
    any = true;
    lastCategory = lineCategory;
    std::string link = GetField(line, 2);
    // "page.html" becomes "../page.html"; a link that already climbs or holds "http" stays.
    if (link.find("../") == std::string::npos && PosText("http", link) == 0) link = "../" + link;
    const std::string name = Trim(lineCategory);
    // The name is trimmed before the comparison, so Category has to come without outer blanks.
    // With style 8 a link gets rvts12 and the page's own category rvts8.
    if (name != category)
      entries += "<a class=\"rvts" + std::to_string(place.style + 4) + "\" href=\"" + HtmlAttributeValue(link) + "\"" +
                 targetAttribute + ">" + LineHtml(name) + "</a>" + lineEnd;
    else
      entries += "<span class=\"rvts" + std::to_string(place.style) + "\">" + LineHtml(name) + "</span>" + lineEnd;
  }
  const std::string block =
      "<!--" + std::string(horizontal ? "SM-CT-HOR" : "SM-CT-VER") + "-->" + entries + "<!--/SM-END-->";
  std::string page;
  if (place.inParagraph) {
    const std::string copy = ReplaceFirst(AlignedParagraph(place.paragraph), macro, block);
    // The paragraph is swapped whole because its own tags may have changed. Identical paragraphs
    // elsewhere in the page get the same list.
    page = ReplaceAllNoCase(html, place.paragraph, copy);
  } else {
    page = ReplaceAll(html, macro, block);
  }
  // This covers the whole page, so line breaks outside the list change as well.
  return project.settings->IsXhtml() ? ReplaceAll(page, "<br>", "<br />") : page;
}

}  // namespace vlm
