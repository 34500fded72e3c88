// The headless new project tool, and the project it makes built by vlm-build
// into pages that pass tidy in the language asked for.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

using testing::RunTool;
using testing::ToolRun;

TEST(VlmNewProjectTool, MakesAProjectThatBuilds) {
  testing::StagedProgramHome home;
  const ToolRun made = RunTool(VLM_NEW_PROJECT_TOOL, home.path(), "'Mein Laden' Deutsch");
  ASSERT_EQ(made.exitCode, 0) << made.output;
  const std::string project = home.path() + "data/Mein Laden/";
  EXPECT_NE(made.output.find(home.path() + "data/Mein Laden\n"), std::string::npos) << made.output;

  const ToolRun built = RunTool(VLM_BUILD_TOOL, home.path(), "'" + project + "'");
  ASSERT_EQ(built.exitCode, 0) << built.output;
  const std::string index = project + "web/index.html";
  const auto tidy = testing::RunCommand("tidy -e -q '" + index + "'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  EXPECT_NE(LoadBinaryFile(index).find("<html lang=\"de\""), std::string::npos);

  // The same name again, or a name that is no folder, makes nothing.
  for (const char* name : {"'Mein Laden'", "..", "''"}) {
    const ToolRun again = RunTool(VLM_NEW_PROJECT_TOOL, home.path(), name);
    EXPECT_EQ(again.exitCode, 1) << name << again.output;
  }
}

}  // namespace
}  // namespace vlm
