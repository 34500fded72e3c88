// Whole builds of the synthetic medium site through vlm-build, as the
// benchmark runs them: what a build leaves of the page table's files, and
// the same site whatever number of threads composes its pages.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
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
    return bytes == other.bytes && written.tv_sec == other.written.tv_sec &&
           written.tv_nsec == other.written.tv_nsec;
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

}  // namespace
}  // namespace vlm::bench
