// The map of the code stays true: each README names its folders, the pages
// name only paths that exist, and the architecture page follows the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "docs/tests/markdown_text.h"
#include "docs/tests/repo_map_checks.h"
#include "docs/tests/source_tree.h"

namespace fs = std::filesystem;

namespace vlm::docs {
namespace {

std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

TEST(RepoMap, EveryFolderIsNamedInItsReadme) {
  const std::vector<std::string> faults = UnnamedFolders(SourceRoot());
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(RepoMap, EveryPathThePagesNameExists) {
  const std::vector<std::string> faults = MissingPaths(SourceRoot());
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The checks themselves, on a small tree: a folder left out of its README and
// a README line naming a folder that went are both reported with the page.
TEST(RepoMap, ChecksNameTheReadmeAndTheFolder) {
  const fs::path root = fs::temp_directory_path() / ("vlm-repo-map-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "layer/core/named");
  fs::create_directories(root / "layer/core/unnamed");
  fs::create_directories(root / "layer/tools");
  fs::create_directories(root / "bare");
  std::ofstream(root / "README.md") << "# tree\n";
  std::ofstream(root / "layer/README.md") << "- `core/named/` kept\n- `tools/` kept\n- `core/gone/` removed\n";
  std::ofstream(root / "bare/file.txt") << "x";
  const std::string base = root.string() + "/";

  const std::vector<std::string> unnamed = UnnamedFolders(base);
  EXPECT_EQ(unnamed, (std::vector<std::string>{"bare/README.md is missing: every top folder says what it holds",
                                               "layer/README.md does not name the folder `core/unnamed/`"}));
  EXPECT_EQ(MissingPaths(base), std::vector<std::string>{"layer/README.md names `core/gone/`, which does not exist"});
  fs::remove_all(root);
}

TEST(RepoMap, TheArchitecturePageListsTheLayersInBuildOrder) {
  const std::string page = ReadText(SourceRoot() + "docs/architecture.md");
  std::istringstream block(FencedBlockAfter(page, "## Layers"));
  std::vector<std::string> written;
  for (std::string word; block >> word;) written.push_back(word);
  EXPECT_EQ(written, LayerOrder(SourceRoot())) << "docs/architecture.md, the first block under \"## Layers\"";
}

TEST(RepoMap, TheArchitecturePageExplainsEveryRefreshSwitch) {
  std::set<std::string> switches;
  const std::regex name(R"(VLM_UPDATE_[A-Z_]+)");
  std::vector<std::string> files = CppFiles(SourceRoot());
  for (const char* top : {"scripts", "cmake", "bench"})
    for (const std::string& entry : EntriesUnder(SourceRoot() + top))
      if (entry.back() != '/') files.push_back(SourceRoot() + top + "/" + entry);
  for (const std::string& file : files) {
    const std::string text = ReadText(file);
    if (text.find("VLM_UPDATE_") == std::string::npos) continue;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
      switches.insert(it->str());
  }
  ASSERT_FALSE(switches.empty());
  // A switch is explained where a backticked command or name on the page holds it.
  const std::vector<std::string> names = BacktickedNames(ReadText(SourceRoot() + "docs/architecture.md"));
  for (const std::string& variable : switches)
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [&](const std::string& name) { return name.find(variable) != std::string::npos; }))
        << "docs/architecture.md does not explain `" << variable << "`";
}

}  // namespace
}  // namespace vlm::docs
