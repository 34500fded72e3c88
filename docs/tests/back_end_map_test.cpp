// The back-end's README maps every file it ships, and the build lays the role
// folders into the one shared folder only when no two files take one path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "docs/tests/back_end_map.h"
#include "docs/tests/source_tree.h"

namespace fs = std::filesystem;

namespace vlm::docs {
namespace {

// Gives each test an empty tree of its own in the temporary folder. The process number in the name
// keeps test programs that run at the same time apart, and clearing the path first removes what a
// broken-off run may have left.
class BackEndTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("vlm-back-end-map-" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& path, const std::string& text = "x") {
    fs::create_directories((root_ / path).parent_path());
    // The stream is a temporary, so the file is closed and complete when this statement ends,
    // before a check reads it.
    std::ofstream(root_ / path) << text;
  }

  fs::path root_;
};

TEST(BackEndMap, TheReadmeNamesEveryFileThatShips) {
  // Fixes the role list first and stops on a difference, since the check below depends on which
  // folders count as roles.
  ASSERT_EQ(BackEndRoles(SourceRoot()),
            (std::vector<std::string>{"engines", "templates", "scripts", "styles", "settings", "pictures"}));
  std::string faults;
  for (const std::string& fault : UnmappedBackEndFiles(SourceRoot())) faults += fault + "\n";
  EXPECT_EQ(faults, "");
}

TEST_F(BackEndTree, TheMapCheckNamesTheFileItMisses) {
  Write("cmake/VlmBackEnd.cmake", "set(VLM_BACK_END_ROLES engines pictures)\n");
  Write("back-end/README.md", "- `engines/named.php` kept\n");
  Write("back-end/engines/named.php");
  Write("back-end/engines/blog/unnamed.php");
  Write("back-end/pictures/new.png");
  Write("back-end/loose.php");
  // Only the folder is expected in the result, not the file in it.
  Write("back-end/extra/inside.js");

  // The faults are in byte order, so README comes before extra and loose: capitals sort before
  // small letters.
  EXPECT_EQ(UnmappedBackEndFiles(root_.string() + "/"),
            (std::vector<std::string>{
                "back-end/README.md does not name `engines/blog/unnamed.php`",
                "back-end/README.md does not name `pictures/new.png`",
                "back-end/extra/ is in no role folder of cmake/VlmBackEnd.cmake, so it does not ship",
                "back-end/loose.php is in no role folder of cmake/VlmBackEnd.cmake, so it does not ship",
            }));
}

struct CommandResult {
  // Zero means success. It holds what pclose returned, not a plain exit code, or -1 when the
  // command could not be started.
  int status;
  std::string output;
};

CommandResult CheckLayout(const fs::path& root) {
  // Runs the CMake file as a script. The -D values must stand before -P to be seen by it, and 2>&1
  // is needed because CMake prints errors to the error stream while the pipe reads only standard
  // output.
  const std::string command = std::string("'") + VLM_CMAKE + "' -DBACK_END='" + (root / "back-end").string() +
                              "' -DPROGRAM_DATA='" + (root / "program-folder").string() + "' -P '" + SourceRoot() +
                              "cmake/VlmBackEnd.cmake' 2>&1";
  CommandResult run{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  // Closing the pipe waits for the command to end. It comes after the output has been read to its
  // end, so the command cannot block on a full pipe.
  run.status = ::pclose(pipe);
  return run;
}

// The build stops at configure time with both sources named; files of one
// name in different folders do not clash.
TEST_F(BackEndTree, TheBuildRefusesTwoFilesOnOnePath) {
  const struct {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> named;  // none when the layout passes
  } cases[] = {
      {"two role folders",
       {"back-end/engines/blog/blog.php", "back-end/templates/blog/blog.php"},
       {"back-end/engines/blog/blog.php", "back-end/templates/blog/blog.php"}},
      {"the program folder's own file",
       {"program-folder/webtemplates/___shared/site.ini", "back-end/settings/site.ini"},
       {"program-folder/webtemplates/___shared/site.ini", "back-end/settings/site.ini"}},
      {"one name in two folders", {"back-end/engines/blog/blog.php", "back-end/templates/guestbook/blog.php"}, {}},
  };
  for (const auto& c : cases) {
    // Starts every case from an empty tree, as files of the case before could clash with the new
    // ones.
    fs::remove_all(root_);
    Write("program-folder/README.md");
    for (const std::string& file : c.files) Write(file);
    const CommandResult run = CheckLayout(root_);
    // The layout must pass exactly when the case names no sources.
    EXPECT_EQ(run.status == 0, c.named.empty()) << c.name << "\n" << run.output;
    // The two spaces and the line end make each path match as the tail of an indented line of its
    // own, not as part of a longer path.
    for (const std::string& source : c.named)
      EXPECT_NE(run.output.find("  " + source + "\n"), std::string::npos) << c.name << "\n" << run.output;
  }
}

}  // namespace
}  // namespace vlm::docs
