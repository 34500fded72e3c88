// The main commands over recording fakes: the build flags each passes, the
// full build's timing text, help entries, the site address, word statistics,
// Save As targets and the status-bar rules.
#include <gtest/gtest.h>

#include "foundation/testing/launch_fakes.h"
#include "shell/core/commands/build_commands.h"
#include "shell/core/commands/help_entry.h"
#include "shell/core/commands/project_commands.h"
#include "shell/core/commands/site_address.h"
#include "shell/core/commands/word_statistics.h"
#include "shell/core/status/status_rules.h"
#include "site/core/build/build_statistics.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/project/project_values.h"
#include "site/testing/project_sandbox.h"
#include "site/testing/recording_build_services.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

class UploadWindowFake final : public PublishingWindows {
 public:
  bool UploadWindowVisible() const override { return visible; }
  void BringUploadWindowToFront() override { ++raised; }
  bool visible = false;
  int raised = 0;

 private:
  // Registers this object through setPublishingWindows, so the commands ask it about the upload
  // window. Declared after visible and raised, it is built last and destroyed first, while both
  // still exist.
  ScopedPort<PublishingWindows> installed_{setPublishingWindows, *this};
};

// Keeps the last text of each panel. Reading a panel that was never written gives an empty text,
// since operator[] adds the entry.
struct RecordingHost final : BuildCommandHost {
  void CloseTemplateEditors() override { ++editorsClosed; }
  void ShowStatus(int panel, const std::string& text) override { status[panel] = text; }
  void SetProgressMax(int maximum) override { progressMax = maximum; }
  int editorsClosed = 0, progressMax = 0;
  std::map<int, std::string> status;
};

class BuildCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project = box.MakeProject("demo");
    ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
  }
  void TearDown() override { CloseProject(); }

  // The box comes first so that it is destroyed last, after the fakes; TearDown has closed the
  // project by then.
  ProjectSandbox box;
  testing::RecordingBuildServices services;
  UploadWindowFake upload;
  RecordingHost host;
  std::string project;
};

TEST_F(BuildCommandTest, EachKeyPassesItsFlags) {
  struct Case {
    BuildCommand command;
    const char* key;
    BuildSiteFlags flags;
    bool closesEditors;
  };
  const Case cases[] = {
      {BuildCommand::kBuild, "F8", {}, true},
      {BuildCommand::kFullBuild, "Ctrl+F8", {.optimize = true, .mobile = true}, true},
      {BuildCommand::kOfflinePreview, "F10", {.preview = true}, true},
      {BuildCommand::kPublish, "F7", {.upload = true, .optimize = true}, false},
      {BuildCommand::kUpload, "F9", {.upload = true, .optimize = true, .autoStart = true}, true},
  };
  for (const Case& c : cases) {
    const BuildCommandInfo& row = BuildCommandRow(c.command);
    EXPECT_STREQ(row.shortcut, c.key);
    EXPECT_EQ(row.flags, c.flags) << c.key;
    EXPECT_EQ(row.closesEditors, c.closesEditors) << c.key;
  }
  // The upload flag reaches the upload window, with autoStart for Upload only.
  EXPECT_TRUE(RunBuildCommand(BuildCommand::kPublish, host));
  EXPECT_TRUE(RunBuildCommand(BuildCommand::kUpload, host));
  EXPECT_TRUE(RunBuildCommand(BuildCommand::kBuild, host));
  // Publish adds false and Upload true; Build does not reach the upload window and adds nothing.
  EXPECT_EQ(services.uploads, (std::vector<bool>{false, true}));
  EXPECT_EQ(services.mobilePages, 0);
  // Upload and Build close the editors while Publish leaves them open, so three runs give 2.
  EXPECT_EQ(host.editorsClosed, 2);
  EXPECT_EQ(host.status[3], "");
}

TEST_F(BuildCommandTest, PublishWithAVisibleUploadWindowOnlyRaisesIt) {
  upload.visible = true;
  // With the window already visible Publish starts no build: it returns false and stage one is not
  // reached.
  EXPECT_FALSE(RunBuildCommand(BuildCommand::kPublish, host));
  EXPECT_EQ(upload.raised, 1);
  EXPECT_EQ(services.stageOne, 0);
  CloseProject();
  upload.visible = false;
  EXPECT_FALSE(RunBuildCommand(BuildCommand::kPublish, host));  // nothing bound
  EXPECT_EQ(services.stageOne, 0);
}

TEST_F(BuildCommandTest, FullBuildShowsItsTimeAndPagesAndLimitsStyles) {
  Project()->settings->LIMITSTYLES = 0;
  services.onStageOne = [&] {
    // The clock is moved by hand inside stage one, so the 12 seconds and 37 pages end up in the
    // text as 00:12 and 37 without any waiting.
    box.clock.now += std::chrono::seconds(12);
    for (int i = 0; i < 37; ++i) CountPageProcessed();
  };
  EXPECT_TRUE(RunBuildCommand(BuildCommand::kFullBuild, host));
  EXPECT_EQ(host.status[4], "Last Build Time : 00:12 sec  Pages Processed : 37 ");
  EXPECT_EQ(Project()->settings->LIMITSTYLES, 2);
  EXPECT_TRUE(projectValues().limitStyles);
  EXPECT_EQ(host.progressMax, 1000);
  EXPECT_EQ(services.templatesApplied, std::vector<bool>{false});
  EXPECT_EQ(services.mobilePages, 1);  // the full build's mobile flag

  // While a build runs only the timing text changes.
  Project()->webModule->buildGuard = true;
  // The guard stops the command before stage one, so the hook adds neither time nor pages and the
  // text falls back to zeros.
  EXPECT_FALSE(RunBuildCommand(BuildCommand::kFullBuildWithGraphics, host));
  Project()->webModule->buildGuard = false;
  EXPECT_EQ(host.status[4], "Last Build Time : 00:00 sec  Pages Processed : 0 ");
  EXPECT_TRUE(RunBuildCommand(BuildCommand::kFullBuildWithGraphics, host));
  // The refused run adds no entry: false is from the full build, true from the one with graphics.
  EXPECT_EQ(services.templatesApplied, (std::vector<bool>{false, true}));
}

TEST_F(BuildCommandTest, OfflinePreviewWritesAnEmptyUtilsScriptButKeepsTheBackEndsLibrary) {
  // box.root takes paths relative to its own folder, so the root's part is cut from the project
  // path.
  const std::string utils = project.substr(box.root.path().size()) + "web/documents/utils.php";
  EXPECT_TRUE(RunBuildCommand(BuildCommand::kOfflinePreview, host));
  EXPECT_EQ(box.root.Read(utils), "document.write(\"\");\r\n");

  // With the library in place of the stub, the same command must leave the file alone, or a
  // preview would wipe the back end's functions.
  box.root.Write(utils, "<?php function vlm_request() {}\n");
  EXPECT_TRUE(RunBuildCommand(BuildCommand::kOfflinePreview, host));
  EXPECT_EQ(box.root.Read(utils), "<?php function vlm_request() {}\n");
}

TEST_F(BuildCommandTest, QuickSaveAndSaveAsKeepTheProjectAndOpenItsCopy) {
  // Changed in memory only; finding it in web.ini afterwards proves that the save wrote it.
  Project()->settings->COMPANYURL = "https://saved.test/";
  EXPECT_TRUE(QuickSaveProject());
  EXPECT_NE(box.root.Read(project.substr(box.root.path().size()) + "web.ini").find("https://saved.test/"),
            std::string::npos);

  // A target inside the project is refused with 0 and a message, and the open project stays bound.
  // The 127 further down is success, after which the copy is the open project.
  EXPECT_EQ(SaveProjectAs(project + "inside"), 0);
  EXPECT_TRUE(box.messages.Contains("inside the project itself"));
  EXPECT_EQ(Project()->name, "demo");

  const std::string copy = box.Projects() + "demo-copy";
  EXPECT_EQ(SaveProjectAs(copy), 127);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->name, "demo-copy");
  EXPECT_TRUE(box.root.Exists(copy.substr(box.root.path().size()) + "/Web.xml"));
  EXPECT_TRUE(box.root.Exists(project.substr(box.root.path().size()) + "Web.xml"));  // the original stays
  EXPECT_NE(box.root.Read("app/data/xprojects.ini").find("demo-copy"), std::string::npos);
}

TEST(ShellCommands, HelpEntryByRibbonPageThenPageType) {
  struct Case {
    const char* ribbon;
    int pageType;
    long long entry;
  };
  // The ribbon page wins: type 137 gives three different entries depending on it. With an empty
  // ribbon name the type decides, and 1 or -1, which have no entry, give 0.
  const Case cases[] = {
      {"Page Settings", 137, 1362138733},
      {"Editing Tools", 137, 1362138701},
      {"", 137, 1362139233},
      {"", 118, 1362139518},
      {"", 185, 1362139579},
      {"", 191, 1362139673},
      {"", 1, 0},
      {"", -1, 0},
      {"Project Settings", 0, 1362493980},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpEntryFor(c.ribbon, c.pageType), c.entry) << c.ribbon << c.pageType;
}

TEST(ShellCommands, SiteAddressAndOnlinePreview) {
  ProjectSandbox box;
  TWebIni settings(box.Project(), false, "Site");
  struct Case {
    bool toFolder;
    const char *alt, *company, *expected;
  };
  const Case cases[] = {
      {false, "alt.test", "www.site.test", "http://www.site.test"},
      {true, "alt.test/x", "www.site.test", "http://alt.test/x"},
      {true, "", "https://site.test/", "https://site.test/"},
      {false, "", "", ""},
  };
  for (const Case& c : cases) {
    settings.UPLOADTODIR = c.toFolder;
    settings.ALTSITEURL = c.alt;
    settings.COMPANYURL = c.company;
    EXPECT_EQ(SiteAddress(settings), c.expected);
  }
}

TEST(ShellCommands, WordStatisticsCountLongWordsWithCase) {
  // Home and home count apart, and the three-letter "the" is dropped while four letters are
  // enough. Lines are ordered by count and then by bytes, which puts the accented word after the
  // plain ones.
  EXPECT_EQ(WordStatistics("Home home page pages the pages\r\nHome  \u00e9t\u00e9s"),
            "001|home\r\n001|page\r\n001|\u00e9t\u00e9s\r\n002|Home\r\n002|pages\r\n");
}

TEST(ShellCommands, PageWordStatisticsWrapTheTextAndCountIt) {
  testing::TempFolder project;
  std::string paragraph;
  for (int i = 0; i < 30; ++i) paragraph += "word ";
  const std::string longWord(90, 'x');
  WritePageWordStatistics(project.path(), paragraph + "\n" + longWord + " tail");
  const std::string text = project.Read("temp/page.txt");
  // Sixteen words with the spaces between them make 79 characters, and the remaining fourteen go
  // to the next line. The 90-letter word is longer than those lines but is not split.
  EXPECT_EQ(text,
            "word word word word word word word word word word word word word word word word\r\n"
            "word word word word word word word word word word word word word word\r\n" +
                longWord + "\r\ntail\r\n");
  // Counts padded to three digits sort the same as text and as numbers, so 030 comes after 001.
  EXPECT_EQ(project.Read("temp/page_parser.txt"), "001|tail\r\n001|" + longWord + "\r\n030|word\r\n");
}

TEST(ShellCommands, SaveAsRefusesTheProjectItselfAndExistingFolders) {
  testing::TempFolder root;
  root.Write("sites/Shop/web.ini", "");
  root.Write("sites/Taken/web.ini", "");
  const std::string shop = root / "sites/Shop/";
  EXPECT_NE(SaveAsRefusal(shop, root / "sites/Shop/copy"), "");
  EXPECT_NE(SaveAsRefusal(shop, root / "sites/Shop"), "");
  EXPECT_NE(SaveAsRefusal(shop, root / "sites/Taken"), "");
  // Shop2 begins with the same letters as Shop but is not inside it; a prefix test without the
  // trailing slash would refuse it wrongly.
  EXPECT_EQ(SaveAsRefusal(shop, root / "sites/Shop2"), "");
  EXPECT_EQ(SaveAsRefusal(shop, root / "sites/New"), "");
}

TEST(ShellCommands, StatusBarRules) {
  ProgressBarState bar;
  bar.maximum = 10;
  // The second argument adds to the position, 4 + 5 = 9, and the third jumps to the maximum. A
  // value that would pass 10 is dropped and not cut to 10: 9 + 2 and a plain 11 both leave 9.
  bar.Set(4, false, false);
  bar.Set(5, true, false);
  EXPECT_EQ(bar.position, 9);
  bar.Set(2, true, false);  // would pass the maximum
  EXPECT_EQ(bar.position, 9);
  bar.Set(11, false, false);
  EXPECT_EQ(bar.position, 9);
  bar.Set(0, false, true);
  EXPECT_EQ(bar.position, 10);

  PageEditedMark mark;
  mark.Apply("#");
  // "x" leaves the "#" in place; the empty text further down is what clears it.
  mark.Apply("x");
  EXPECT_EQ(mark.Caption(1020, 640), "1020x640px #");
  mark.Apply("");
  EXPECT_EQ(mark.Caption(1020, 640), "1020x640px ");
}

}  // namespace
}  // namespace vlm
