/*
 * Names the menu page of a category and strips calls that open a first page from its scripts.
 */
#include "generation/core/menus/menu_files.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/engine/web_template.h"

namespace vlm {

std::string CategoryMenuFile(const TWebTemplate& engine, const std::string& category) {
  return engine.menuFolder + ReplaceNonWordChars(category, true) + ".html";
}

std::string RemoveOpenFirstPageCalls(std::string scripts) {
  size_t at;
  while ((at = FindAsciiNoCase(scripts, "OpenFirstPage('..")) != std::string::npos) {
    const size_t end = scripts.find(')', at);
    // A call without a closing bracket cannot be cut out. Leaving the loop is necessary, as the
    // next search would find the same call again and never end.
    if (end == std::string::npos) break;
    scripts.erase(at, end + 1 - at);
  }
  return scripts;
}

}  // namespace vlm
