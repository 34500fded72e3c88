// The start dialog's content and answers, without its widgets.
#include <gtest/gtest.h>

#include "site/core/project/open/start_choice.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

// Checks what the start dialog shows and what its answer means, using plain data only. Project
// folders are made in a sandbox, BuildStartDialogModel turns them into a list, a preselection and
// an intro text, and StartDialogAnswer turns the state of the dialog into a project name or a
// special answer.
TEST(StartChoiceTest, RecentLabels) {
  const struct {
    const char* lastUsed;
    std::vector<std::string> labels;
  } cases[] = {
      {"", {}}, {"Shop|", {}}, {"a|b|c|", {"b", "a"}}, {"a|b|c|d|e|", {"d", "c", "b"}}, {"/x/Ext|Shop|", {"/x/Ext"}}};
  // The last entry is left out and the others follow from the end, three at most: "a|b|c|d|e|"
  // gives d, c, b.
  for (const auto& c : cases) EXPECT_EQ(RecentProjectLabels(c.lastUsed), c.labels) << c.lastUsed;
}

TEST(StartChoiceTest, PreselectionAndText) {
  ProjectSandbox box;
  box.MakeProject("Alpha");
  box.MakeProject(kSampleProjectName);
  box.MakeProject("Zeta");

  StartDialogModel fresh = BuildStartDialogModel(box.Projects(), box.Projects(), kAnswerNewProject, false, "");
  ASSERT_EQ(fresh.projects.size(), 3u);
  EXPECT_EQ(fresh.projects[static_cast<std::size_t>(fresh.selected)], kSampleProjectName);
  EXPECT_NE(fresh.intro.find("example project"), std::string::npos);
  EXPECT_FALSE(fresh.createNew);
  EXPECT_TRUE(fresh.existingEnabled);
  // Creating a new project wins over any selected row; without it, index -1 means the dialog was
  // closed.
  EXPECT_EQ(StartDialogAnswer(fresh, true, fresh.selected), kAnswerNewProject);
  EXPECT_EQ(StartDialogAnswer(fresh, false, fresh.selected), kSampleProjectName);
  EXPECT_EQ(StartDialogAnswer(fresh, false, -1), kAnswerClosed);

  StartDialogModel asked = BuildStartDialogModel(box.Projects(), box.Projects(), "Zeta", false, "");
  EXPECT_EQ(asked.selected, 2);
  EXPECT_EQ(asked.intro, "Open existing project or create new.");

  // No folder has this name, so the first project is selected and the intro names the missing one.
  StartDialogModel gone = BuildStartDialogModel(box.Projects(), box.Projects(), "Gone", true, "");
  EXPECT_EQ(gone.selected, 0);
  EXPECT_EQ(gone.intro, "Project Gone is not accessible. Select another project or create new!");
}

TEST(StartChoiceTest, NoProjectsOffersOnlyANewOne) {
  ProjectSandbox box;
  const StartDialogModel model = BuildStartDialogModel(box.Projects(), box.Projects(), kAnswerNewProject, false, "");
  EXPECT_TRUE(model.projects.empty());
  // An empty list has no valid index, so -1 must not be used to read projects.
  EXPECT_EQ(model.selected, -1);
  EXPECT_TRUE(model.createNew);
  EXPECT_FALSE(model.existingEnabled);
}

}  // namespace
}  // namespace vlm
