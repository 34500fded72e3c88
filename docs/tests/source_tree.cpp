#include "docs/tests/source_tree.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "docs/tests/markdown_text.h"

namespace fs = std::filesystem;

namespace vlm::docs {
namespace {

bool OutsideTheMap(const std::string& name) { return name.empty() || name[0] == '.' || name == "node_modules"; }

// Build output lies in build folders at the root; deeper ones are sources.
bool BuildOutput(const std::string& name) { return name.rfind("build", 0) == 0; }

std::vector<std::string> SubFolders(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_directory() && !OutsideTheMap(entry.path().filename().string()))
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string SourceRoot() { return VLM_SOURCE_DIR; }

std::vector<std::string> TopFolders(const std::string& root) {
  std::vector<std::string> folders = SubFolders(root);
  std::erase_if(folders, BuildOutput);
  return folders;
}

std::vector<std::string> FoldersToName(const std::string& top) {
  std::vector<std::string> folders;
  for (const std::string& child : SubFolders(top)) {
    if (child == "core" || child == "gui" || child == "tests") {
      for (const std::string& grandchild : SubFolders(fs::path(top) / child))
        folders.push_back(child + "/" + grandchild + "/");
    } else {
      folders.push_back(child + "/");
    }
  }
  return folders;
}

std::vector<std::string> EntriesUnder(const std::string& top) {
  std::vector<std::string> entries;
  for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (OutsideTheMap(name) && it->is_directory()) {
      it.disable_recursion_pending();
      continue;
    }
    std::string relative = fs::relative(it->path(), top).generic_string();
    if (it->is_directory()) relative += "/";
    entries.push_back(relative);
  }
  return entries;
}

std::vector<std::string> CMakeListValue(const std::string& file, const std::string& variable) {
  const std::string cmake = ReadText(file);
  std::smatch match;
  std::vector<std::string> values;
  if (!std::regex_search(cmake, match, std::regex("set\\(" + variable + R"(\s+([^)]*)\))"))) return values;
  std::istringstream words(match[1].str());
  for (std::string word; words >> word;) values.push_back(word);
  return values;
}

std::vector<std::string> LayerOrder(const std::string& root) {
  return CMakeListValue(root + "cmake/VlmLayers.cmake", "VLM_LAYER_ORDER");
}

std::vector<std::string> CppFiles(const std::string& root) {
  std::vector<std::string> files;
  for (const std::string& top : TopFolders(root))
    for (const std::string& entry : EntriesUnder(root + top)) {
      if (entry.find("fixtures/") != std::string::npos) continue;
      const std::string ext = fs::path(entry).extension().string();
      if (ext == ".h" || ext == ".cpp" || ext == ".in") files.push_back(root + top + "/" + entry);
    }
  return files;
}

}  // namespace vlm::docs
