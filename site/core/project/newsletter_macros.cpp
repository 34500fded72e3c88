/*
 * Filters the macro list against the joined text of the project's randomizer pages, which is
 * loaded at most once per call and not at all when no entry has "@0".
 */
#include "site/core/project/newsletter_macros.h"

#include <optional>
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/files/paths/wildcard.h"

namespace vlm {

namespace {
std::string RandomizerText(const std::string& projectFolder) {
  const std::string folder = projectFolder + "randomizer/";
  std::string text;
  for (const auto& e : ListFolderEntries(folder))
    if (e.isFile && MatchesMask(e.name, "*.html")) text += LoadTextFile(folder + e.name);
  return text;
}
}  // namespace

std::string PruneNewsletterMacros(const std::string& list, const std::string& projectFolder) {
  std::vector<std::string> entries;
  SplitToList('|', list, entries);
  std::optional<std::string> pages;  // read once, when the first entry needs it
  std::vector<std::string> kept;
  // Going backwards and inserting at the front keeps the original order.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->find("@0") == std::string::npos) continue;
    if (!pages) pages = RandomizerText(projectFolder);
    // This is a plain, case-sensitive text search: "news@0" looks for "news" and is kept even if
    // the pages only contain "newsletter".
    if (pages->find(it->substr(0, it->find('@'))) != std::string::npos) kept.insert(kept.begin(), *it);
  }
  std::string result;
  for (const auto& entry : kept) result += (result.empty() ? "" : "|") + entry;
  return result;
}

}  // namespace vlm
