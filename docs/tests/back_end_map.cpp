/*
 * Checks the entries on disk under back-end/ against two lists: the role folders set in the CMake
 * file and the names in backticks in the README. The first part of a path decides which check
 * applies: files in a role folder must be named, and other entries at the top are faults
 * themselves, except the README.
 */
#include "docs/tests/back_end_map.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "docs/tests/markdown_text.h"
#include "docs/tests/source_tree.h"

namespace fs = std::filesystem;

namespace vlm::docs {

std::vector<std::string> BackEndRoles(const std::string& root) {
  return CMakeListValue(root + "cmake/VlmBackEnd.cmake", "VLM_BACK_END_ROLES");
}

std::vector<std::string> UnmappedBackEndFiles(const std::string& root) {
  const std::string folder = root + "back-end/";
  const std::vector<std::string> roles = BackEndRoles(root);
  const std::vector<std::string> names = BacktickedNames(ReadText(folder + "README.md"));
  const std::set<std::string> named(names.begin(), names.end());
  std::vector<std::string> faults;
  for (const std::string& entry : EntriesUnder(folder)) {
    const size_t slash = entry.find('/');
    const std::string top = entry.substr(0, slash);
    if (std::find(roles.begin(), roles.end(), top) == roles.end()) {
      // A folder entry ends in its slash, so extra/ is reported and extra/inside.js is passed
      // over: one stray folder gives one fault.
      if (entry != "README.md" && (slash == std::string::npos || slash + 1 == entry.size()))
        faults.push_back("back-end/" + entry + " is in no role folder of cmake/VlmBackEnd.cmake, so it does not ship");
      continue;
    }
    // Folders need no line in the README; only files do.
    if (entry.back() != '/' && !named.count(entry))
      faults.push_back("back-end/README.md does not name `" + entry + "`");
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

}  // namespace vlm::docs
