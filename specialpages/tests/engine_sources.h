// The text of a shipped special page engine together with every shared
// library it requires, as the tests that hold an engine to its settings and
// texts read it.
#pragma once
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"

namespace vlm::testing {

inline const std::string kSharedTemplates = std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared/";

// Engine: the engine's source under the shared templates ("blog/blog_src.php").
inline std::string EngineSourceText(const std::string& engine) {
  std::string text;
  std::set<std::string> seen;
  std::vector<std::string> pending = {kSharedTemplates + engine};
  static const std::regex require(
      R"(require_once\s*\(?\s*(?:__DIR__|dirname\(__FILE__\))\s*\.\s*'[^']*/([^'/]+\.php)')");
  while (!pending.empty()) {
    const std::string file = pending.back();
    pending.pop_back();
    if (!seen.insert(file).second || !std::filesystem::exists(file)) continue;
    const std::string part = ReadFileBytes(file);
    text += part;
    for (auto it = std::sregex_iterator(part.begin(), part.end(), require); it != std::sregex_iterator(); ++it)
      pending.push_back(kSharedTemplates + std::string((*it)[1]));
  }
  return text;
}

}  // namespace vlm::testing
