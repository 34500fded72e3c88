// The project list file, project references and the open-result messages.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/testing/project_sandbox.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/manage/project_history.h"
#include "site/core/project/manage/project_list.h"
#include "site/core/project/addresses/project_paths.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

// The list file ends each line with CR LF. The second add differs from the first just in letter
// case and a closing slash, so it counts as the same project and the first spelling stays.
TEST(ProjectListTest, AddAndRemoveIgnoreLetterCase) {
  ProjectSandbox box;
  const std::string shop = box.root.path() + "sites/shop";
  AddToProjectList(shop);
  AddToProjectList(box.root.path() + "SITES/Shop/");
  AddToProjectList(box.root.path() + "old/sites/shop");  // only a tail in common: a line of its own
  AddToProjectList(box.Projects() + "Inside");           // stored by its bare name
  EXPECT_EQ(LoadTextFile(ProjectListFile()), shop + "\r\n" + box.root.path() + "old/sites/shop\r\nInside\r\n");
  // Removal matches as loosely as adding does: "Sites/Shop" takes out the line stored as
  // "sites/shop". The line "old/sites/shop" stays because the whole path has to match, not its
  // tail.
  RemoveFromProjectList(box.root.path() + "Sites/Shop");
  EXPECT_EQ(LoadTextFile(ProjectListFile()), box.root.path() + "old/sites/shop\r\nInside\r\n");
}

TEST(ProjectListTest, LoadDropsLinesThatNameNoOutsideProject) {
  ProjectSandbox box;
  box.MakeProject("Demo");
  box.MakeProject("Lower", "web.xml");
  EnsureFolder(box.Projects() + "NoTable/");
  const std::string outside = box.root.path() + "sites/Shop";
  // Four kinds of line: a bare name with no project behind it, an outside path, a project inside
  // the projects folder given by its full path, and a relative path. Just the outside path
  // survives the load.
  SaveTextFile(ProjectListFile(), "Shop\r\n" + outside + "\r\n" + box.Projects() + "Demo\r\nrelative/Shop\r\n");
  std::vector<std::string> list;
  LoadProjectList(list, false);
  // Demo and Lower come from the projects folder itself, as the list file has no usable line for
  // them. "web.xml" in lower case still counts as a page table, while NoTable has none and is left
  // out.
  EXPECT_EQ(list, (std::vector<std::string>{"Demo", "Lower", outside}));
  // Loading also writes the cleaned list back, so it is not a read without effects.
  EXPECT_EQ(LoadTextFile(ProjectListFile()), outside + "\r\n");

  // With true as second argument the outside project is left out of the result. The vector is
  // filled afresh, since Demo and Lower do not appear twice.
  LoadProjectList(list, true);
  EXPECT_EQ(list, (std::vector<std::string>{"Demo", "Lower"}));
}

// The first argument is both input and output. A bare name stays as it is and gets the projects
// folder; a path is cut after its last slash, which stays with the folder.
TEST(ProjectListTest, SplitProjectPath) {
  ProjectSandbox box;
  std::string reference = "Demo Personal Site", folder;
  SplitProjectPath(reference, folder);
  EXPECT_EQ(reference, "Demo Personal Site");
  EXPECT_EQ(folder, box.Projects());
  reference = "/home/u/sites/Shop";
  SplitProjectPath(reference, folder);
  EXPECT_EQ(reference, "Shop");
  EXPECT_EQ(folder, "/home/u/sites/");
}

TEST(ProjectListTest, OpenErrorTexts) {
  const struct {
    int code;
    const char* text;
  } cases[] = {{1, "Project not found or not accessible"},
               {3, "Project database error. Cannot open database"},
               {7, "Active database error"},
               {8, "Misssing screen lay-out in project"},
               {9, "Missing Database File in project"},
               {12, "Project Directory is Read Only"},
               {5, "Unknown error [5]"},
               {-1, "Unknown error [-1]"},
               {10, ""},
               {127, ""}};
  testing::RecordingSink sink;
  for (const auto& c : cases) {
    EXPECT_EQ(OpenErrorText(c.code), c.text);
    ShowOpenError(c.code);
  }
  // Ten codes were shown, but 10 and 127 have an empty text and put up no message, which leaves
  // eight.
  EXPECT_EQ(sink.messages.size(), 8u);
}

TEST(ProjectHistoryTest, LinesAppendAndNeverCreateTheFolder) {
  ProjectSandbox box;  // 2024-03-01 10:15
  const std::string folder = box.MakeProject("Shop");
  box.root.Write("app/data/Shop/history.txt", "older line");  // no line break at the end
  LogProjectHistory(folder, "template", "tpl/style");
  // The unfinished last line gets its line break before the new entry follows. The number is the
  // time in days: 45352 for 2024-03-01, and 10:15 is 10.25 / 24 = 0.4270833333.
  EXPECT_EQ(LoadTextFile(folder + "history.txt"), "older line\r\n2024-03-01|template|tpl/style|45352.4270833333|\r\n");
  LogProjectHistory(box.Projects() + "Gone/", "start", "");
  EXPECT_FALSE(IsFolder(box.Projects() + "Gone/"));
}

}  // namespace
}  // namespace vlm
