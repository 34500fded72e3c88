// Every saved crash and regression input of the fuzz targets, replayed on
// every run: regressions/<target>/ holds the inputs of one target, each of
// which once broke a check of its entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "bench/fuzz/fuzz_targets.h"

namespace vlm::fuzz {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(FuzzRegressions, EverySavedInputPassesItsTargetsChecks) {
  int replayed = 0;
  for (const fs::directory_entry& folder : fs::directory_iterator(VLM_FUZZ_DIR "regressions")) {
    const std::string name = folder.path().filename().string();
    const FuzzTarget* target = FindFuzzTarget(name);
    ASSERT_NE(target, nullptr) << "regressions/" << name << " names no fuzz target";
    for (const fs::directory_entry& input : fs::recursive_directory_iterator(folder.path())) {
      if (!input.is_regular_file()) continue;
      ++replayed;
      EXPECT_EQ(target->run(FileBytes(input.path())), "") << fs::relative(input.path(), VLM_FUZZ_DIR).string();
    }
  }
  EXPECT_GT(replayed, 0);
}

// The targets the programs are built from and scripts/fuzz runs are the ones
// that have entries, and the other way round.
TEST(FuzzRegressions, TheTargetListAndTheEntriesNameTheSameTargets) {
  std::set<std::string> listed, entries;
  std::ifstream list(VLM_FUZZ_DIR "targets.txt");
  for (std::string line; std::getline(list, line);)
    if (!line.empty() && line[0] != '#') listed.insert(line.substr(0, line.find(' ')));
  for (const FuzzTarget& target : FuzzTargets()) entries.insert(std::string(target.name));
  EXPECT_EQ(listed, entries);
}

}  // namespace
}  // namespace vlm::fuzz
