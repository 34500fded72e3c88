// The headless build tool on the bundled sample project.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/core/dataset/dataset_file.h"
#include "platform/testing/temp_folder.h"
#include "tools/vlm_table/table_text.h"

namespace vlm {
namespace {

struct ToolRun {
  int exitCode;
  std::string output;
};

ToolRun RunBuild(const testing::TempFolder& home, const std::string& arguments) {
  const std::string command =
      "VELLOMAR_HOME='" + home.path() + "' " + std::string(VLM_BUILD_TOOL) + " " + arguments + " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(VlmBuildTool, BuildsTheSampleAndKeepsItsRows) {
  testing::TempFolder home, work;
  std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
  const std::string before = TableAsText(ReadDataSetFile(work.path() + "demo/Web.xml"));
  for (const char* arguments : {"", "--full "}) {
    const ToolRun run = RunBuild(home, arguments + work.path() + "demo");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(TableAsText(ReadDataSetFile(work.path() + "demo/Web.xml")), before) << arguments;
  }
  EXPECT_TRUE(work.Exists("demo/web.ini"));
  EXPECT_TRUE(std::filesystem::is_directory(work.path() + "demo/web"));
}

TEST(VlmBuildTool, FullBuildUsesTheTemplateServicesOfPageGeneration) {
  testing::TempFolder home, work;
  const auto recursive = std::filesystem::copy_options::recursive;
  std::filesystem::copy(std::string(VLM_GENERATION_FIXTURES) + "program", home.path(), recursive);
  std::filesystem::copy(std::string(VLM_GENERATION_FIXTURES) + "site-2lang", work.path() + "site", recursive);
  const ToolRun run = RunBuild(home, "--full " + work.path() + "site");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("GetTemplateSection"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("CopyLoginImages"), std::string::npos) << run.output;
  EXPECT_EQ(work.Read("site/web/extimages/scripts/lock.gif"), "GIF89a-lock");
  EXPECT_TRUE(work.Exists("site/web/extimages/scripts/key.gif"));
}

TEST(VlmBuildTool, AFolderWithoutATableDoesNotOpen) {
  testing::TempFolder home, work;
  work.Write("empty/readme.txt", "x");
  const ToolRun run = RunBuild(home, work.path() + "empty");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("Missing Database File in project"), std::string::npos) << run.output;
  EXPECT_EQ(RunBuild(home, "").exitCode, 2);
}

}  // namespace
}  // namespace vlm
