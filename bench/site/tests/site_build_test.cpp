// Whole builds of the synthetic medium site through vlm-build, as the
// benchmark runs them: what a build leaves of the page table's files, and
// the same site whatever number of threads composes its pages.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/site/output_normaliser.h"
#include "bench/site/site_model.h"
#include "bench/site/vellomar_site.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"

namespace vlm::bench {
namespace {

namespace fs = std::filesystem;

struct StoredFile {
  std::string bytes;
  timespec written{};
  bool operator==(const StoredFile& other) const {
    return bytes == other.bytes && written.tv_sec == other.written.tv_sec && written.tv_nsec == other.written.tv_nsec;
  }
};

// The page table's file, its backup and its compact copy, with their times.
std::map<std::string, StoredFile> TableFiles(const std::string& project) {
  std::map<std::string, StoredFile> files;
  for (const char* name : {"Web.xml", "web.bup", "Web.cds"}) {
    struct stat info {};
    if (::stat((project + name).c_str(), &info) != 0) continue;
    files[name] = {testing::ReadFileBytes(project + name), info.st_mtim};
  }
  return files;
}

// Every file under Web by its relative path, without what changes from one
// build to the next (stamps, date tags, lastmod values).
std::map<std::string, std::string> WebFiles(const std::string& web) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(web))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), web).string()] = NormaliseOutput(testing::ReadFileBytes(entry.path().string()));
  return files;
}

class MediumSiteBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FindSiteSize("medium", size));
    WriteVellomarSite(size, VLM_SAMPLE_PROJECT, project);
  }
  testing::ToolRun Build(const std::string& flags) { return BuildIn(project, flags); }
  testing::ToolRun BuildIn(const std::string& folder, const std::string& flags) {
    return testing::RunTool(VLM_BUILD_TOOL, home.path(), flags + " '" + folder + "'");
  }

  testing::StagedProgramHome home;
  testing::TempFolder work;
  SiteSize size;
  std::string project = work.path() + "site/";
};

TEST_F(MediumSiteBuild, ANoChangeBuildLeavesTheTableFilesAsTheyWere) {
  const testing::ToolRun full = Build("--full");
  ASSERT_EQ(full.exitCode, 0) << full.output;
  const auto built = TableFiles(project);
  ASSERT_EQ(built.size(), 3u) << "the full build saved the table, its backup and its compact copy";

  const testing::ToolRun again = Build("");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(TableFiles(project) == built) << "a build with nothing changed rewrote the table";

  // A changed page is a changed table: its mark is cleared and saved.
  ChangeVellomarPage(size, project, size.pagesPerLanguage / 2);
  const auto changed = TableFiles(project);
  const testing::ToolRun one = Build("");
  ASSERT_EQ(one.exitCode, 0) << one.output;
  const auto after = TableFiles(project);
  for (const char* name : {"Web.xml", "web.bup", "Web.cds"})
    EXPECT_FALSE(after.at(name) == changed.at(name)) << name << " kept the change mark";
}

TEST_F(MediumSiteBuild, PagesComposedOnEveryCoreGiveTheFilesOfAOneThreadBuild) {
  const testing::ToolRun single = Build("--full --threads 1");
  ASSERT_EQ(single.exitCode, 0) << single.output;
  const std::map<std::string, std::string> expected = WebFiles(project + "web/");
  ASSERT_GT(expected.size(), static_cast<size_t>(size.pagesPerLanguage * size.languages));

  // More threads than most machines have cores, so pages overlap even on a small one.
  for (const char* threads : {"0", "9"}) {
    const std::string copy = work.path() + "site-" + threads + "/";
    WriteVellomarSite(size, VLM_SAMPLE_PROJECT, copy);
    const testing::ToolRun parallel = BuildIn(copy, std::string("--full --threads ") + threads);
    ASSERT_EQ(parallel.exitCode, 0) << parallel.output;
    const std::map<std::string, std::string> built = WebFiles(copy + "web/");
    std::vector<std::string> differing;
    for (const auto& [path, text] : expected)
      if (auto it = built.find(path); it == built.end() || it->second != text) differing.push_back(path);
    for (const auto& [path, text] : built)
      if (!expected.contains(path)) differing.push_back(path + " (only with " + threads + " threads)");
    EXPECT_TRUE(differing.empty()) << differing.size() << " files differ with --threads " << threads
                                   << ", the first: " << differing.front();
  }
}

// Pages composed on many threads leave the process's umask alone: three full
// builds, each of a fresh copy under umask 022, make no file or folder that
// others may write.
TEST_F(MediumSiteBuild, ParallelBuildsMakeNothingWritableByOthers) {
  const std::string tool = std::string("sh -c 'umask 022 && exec \"$0\" \"$@\"' ") + VLM_BUILD_TOOL;
  for (int round = 0; round < 3; ++round) {
    const std::string copy = work.path() + "umask-" + std::to_string(round) + "/";
    WriteVellomarSite(size, VLM_SAMPLE_PROJECT, copy);
    std::set<std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(copy)) before.insert(entry.path().string());
    const testing::ToolRun run = testing::RunTool(tool, home.path(), "--full --threads 8 '" + copy + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> writable;
    std::size_t made = 0;
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
      if (before.contains(entry.path().string()) || entry.is_symlink()) continue;
      ++made;
      if ((entry.status().permissions() & fs::perms::others_write) != fs::perms::none)
        writable.push_back(entry.path().string());
    }
    EXPECT_GT(made, static_cast<std::size_t>(size.pagesPerLanguage));
    EXPECT_TRUE(writable.empty()) << writable.size() << " of " << made << " new entries are writable by others, "
                                  << "the first: " << writable.front();
  }
}

}  // namespace
}  // namespace vlm::bench
