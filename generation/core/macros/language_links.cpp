/*
 * Writes links to the site's languages and resolves homepage macros to start pages. The work has
 * two stages: the language macros first become links whose address is a homepage macro, and the
 * second function looks up the start page for each of those. It must therefore run after the
 * first, or the links keep their macros as addresses.
 */
#include "generation/core/macros/language_links.h"

#include <vector>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/operations/language_start_page.h"

namespace vlm {
namespace {

// The list is split before the names are decoded, so an encoded separator inside a name cannot
// break it in two.
std::vector<std::string> LanguageNames(const std::string& languageList) {
  std::vector<std::string> names;
  SplitToList(FieldSeparator(), languageList, names);
  for (std::string& name : names) name = UrlDecode(name);
  return names;
}

// With a comma the macro becomes a complete link carrying the prefix; without one it becomes just
// the address, so "%SITE_LANGUAGE(French)%" gives "%HomePage:French%" and no prefix.
std::string ExpandSingleLanguageLinks(std::string text, const std::string& prefix) {
  size_t from = 0;
  while ((from = text.find("%SITE_LANGUAGE(", from)) != std::string::npos) {
    // The macro ends at the next percent sign, so neither the name nor the link text may contain
    // one.
    size_t end = text.find('%', from + 1);
    if (end == std::string::npos) break;
    const std::string macro = text.substr(from, end - from + 1);
    std::string link;
    if (macro.find(',') != std::string::npos) {
      std::string language = ExtractBetweenCS(macro, "%SITE_LANGUAGE(", ",");
      std::string linkText = ExtractBetweenCS(macro, ",", ")%");
      link = "<a class=\"rvts4\" href=\"" + prefix + "%HomePage:" + language + "%\" >" + linkText + "</a>";
    } else {
      link = "%HomePage:" + ExtractBetweenCS(macro, "%SITE_LANGUAGE(", ")") + "%";
    }
    std::string next = ReplaceAllNoCase(text, macro, link);
    // A replacement that changed nothing is stepped over, since the search would otherwise find
    // the same macro again.
    if (next == text) {
      from = end;
      continue;
    }
    text = std::move(next);
  }
  return text;
}

}  // namespace

std::string ExpandSiteLanguagesMacros(const std::string& html, const std::string& languageList, bool inFolder,
                                      const std::string& currentLanguage) {
  std::string text = ExpandSingleLanguageLinks(html, inFolder ? "../" : "");
  // Folds the spelling of both list forms, since the opening part is the same for the plain macro
  // and the one with a number.
  ReplaceAllIn(text, "%SiteLanguages", "%SITELANGUAGES");
  const std::vector<std::string> names = LanguageNames(languageList);

  if (text.find("%SITELANGUAGES%") != std::string::npos) {
    std::string list;
    for (const std::string& name : names)
      list += "[<a class=\"rvts4\" href=\"%HomePage:" + name + "%\">" + name + "</a>] - ";
    // Takes off the last " - ", three characters; an empty list is left alone.
    if (list.size() >= 3) list.resize(list.size() - 3);
    ReplaceAllIn(text, "%SITELANGUAGES%", list);
  }

  const std::string argument = ExtractBetweenCS(text, "%SITELANGUAGES(", ")%", "", true);
  const std::string macro = "%SITELANGUAGES(" + argument + ")%";
  if (text.find(macro) != std::string::npos) {
    const int style = ParseInt(argument, 0);
    auto link = [](const std::string& name, int cls) {
      return "<a style=\"text-decoration:none;\" class=\"rvts" + std::to_string(cls) + "\" href=\"%HomePage:" + name +
             "%\">[" + name + "]</a> - ";
    };
    std::string list, current;
    for (const std::string& name : names) {
      // The current language is kept apart and written after the others, with a class number four
      // lower: for argument "8" the others get "rvts8" and the current one "rvts4". If the current
      // language is not in the list, nothing is added at the end.
      if (name == currentLanguage)
        current = link(name, style - 4);
      else
        list += link(name, style);
    }
    ReplaceAllIn(text, macro, list + current);
  }
  return text;
}

std::string ExpandHomepageMacro(Dataset* page, bool useBannerLink, Dataset& cursor, const std::string& defaultLanguage,
                                bool rootPage, const std::string& html) {
  // A page without the macro in any spelling is passed over after one search.
  if (FindAsciiNoCase(html, "%homepage") == std::string::npos) return html;
  std::string text = html;
  // The loop below searches for the upper-case name alone, so the three other spellings are folded
  // into it here.
  for (const char* spelling : {"%homepage", "%Homepage", "%HomePage"}) ReplaceAllIn(text, spelling, "%HOMEPAGE");
  const bool frameset = FindAsciiNoCase(text, "<frameset") != std::string::npos;
  size_t from = 0;
  while ((from = text.find("%HOMEPAGE", from)) != std::string::npos) {
    size_t end = text.find('%', from + 1);
    if (end == std::string::npos) break;  // an unclosed macro stays
    const std::string macro = text.substr(from, end - from + 1);
    // "%HOMEPAGE:French%" asks for "French"; the macro without a name asks for the default
    // language.
    std::string language = macro == "%HOMEPAGE%" ? defaultLanguage : ExtractBetweenCS(macro, "%HOMEPAGE:", "%");
    std::string link = "%PAGE%";
    if (!frameset) {
      // When there is no page, the cursor dataset stands in for it.
      link = FindLanguageStartPage(page ? *page : cursor, useBannerLink, cursor, language).link;
      if (rootPage) ReplaceFirstIn(link, "../", "");
    }
    // Repeats of the same macro are replaced together, so each language is looked up once per
    // spelling of its macro.
    ReplaceAllIn(text, macro, link);
    if (link.find("%HOMEPAGE") != std::string::npos) from = end + 1;  // never loops on its own result
  }
  return text;
}

}  // namespace vlm
