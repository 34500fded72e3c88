/*
 * Checks the path from a browser list to a started browser: reading the offered programs, working
 * out a page's address and handing it to a program or to the desktop. Process starts, opened URLs
 * and messages are caught by recording objects that live only within a test. The first tests call
 * the small functions alone, and the PreviewProject tests run PreviewInBrowser on a one-record
 * page table. That fixture swaps the global settings and data module for its own and puts the old
 * ones back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "foundation/testing/fakes.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/testing/temp_folder.h"
#include "site/core/build/browser_preview.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/program_state.h"
#include "site/core/table/tdm.h"
#include "site/testing/recording_build_services.h"
#include "site/testing/settings_sandbox.h"

namespace vlm {
namespace {

// Replaces PATH for the life of the object. The old value is copied into a string because the
// pointer from getenv may not survive setenv. A PATH that was unset comes back as an empty one.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& value) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", value.c_str(), 1);
  }
  ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST(ListBrowsers, OffersProgramsFoundInPathOnce) {
  testing::TempFolder folder;
  const std::string fox = folder.Write("bin/myfox", "#!/bin/sh\n");
  // The execute bit is what separates myfox from notexec, which is in the same folder but must not
  // be offered.
  chmod(fox.c_str(), 0755);
  folder.Write("bin/notexec", "x");
  // Of the five lines only the first yields a browser: the second names the same program again,
  // the third a program that is not in PATH, the fourth a file that cannot be run, and the fifth
  // no program.
  folder.Write("data/browsers.ini",
               "Firefox|myfox|||\r\nAgain Fox|myfox|\r\nOpera|missing-browser|\r\nPlain|notexec|\r\nNo program||\r\n");
  // PATH holds only the test folder, so browsers installed on the machine cannot get into the
  // list.
  ScopedPath path(folder.path() + "bin");
  const auto browsers = ListBrowsers(folder.path() + "data/");
  ASSERT_EQ(browsers.size(), 1u);
  EXPECT_EQ(browsers[0].caption, "Firefox");
  EXPECT_EQ(browsers[0].programPath, fox);
  EXPECT_EQ(browsers[0].imageIndex, 27);
  EXPECT_TRUE(ListBrowsers(folder.path() + "none/").empty());
}

TEST(ListBrowsers, ImageIndexByCaption) {
  // A longer caption such as "Mozilla Firefox" gets the same image as plain "Firefox" above, and
  // an unknown browser gets -1.
  const std::pair<const char*, int> cases[] = {{"Internet Explorer", 26}, {"Opera", 30},  {"Google Chrome", 28},
                                               {"Mozilla Firefox", 27},   {"Safari", 29}, {"Lynx", -1}};
  for (const auto& [caption, index] : cases) EXPECT_EQ(BrowserImageIndex(caption), index) << caption;
}

TEST(OpenInBrowser, StartsTheBrowserWithOneArgumentOrOpensTheUrl) {
  testing::RecordingProcessStarter starter;
  testing::RecordingUrlOpener opener;
  // A local path becomes a file URL with its space as %20, whereas an http address is passed on
  // unchanged. Either way it is one argument, so the quote and space in the second call do not
  // split off an option. An empty program name goes to the URL opener instead, which is why only
  // two starts are recorded.
  OpenInBrowser("/usr/bin/fox", "/home/a b/web/docs/page.html");
  OpenInBrowser("/usr/bin/fox", "http://localhost/site/\" --evil");
  OpenInBrowser("", "/p/web/index.html");
  ASSERT_EQ(starter.started.size(), 2u);
  EXPECT_EQ(starter.started[0].program, "/usr/bin/fox");
  EXPECT_EQ(starter.started[0].arguments, std::vector<std::string>{"file:///home/a%20b/web/docs/page.html"});
  EXPECT_EQ(starter.started[1].arguments, std::vector<std::string>{"http://localhost/site/\" --evil"});
  EXPECT_EQ(opener.opened, std::vector<std::string>{"file:///p/web/index.html"});
}

TEST(PreviewTargetFor, PageFileIndexPageAndLocalServer) {
  struct Case {
    int type;
    const char* folder;
    bool indexDisabled;
    const char* localhost;
    const char* relative;
    const char* address;
  } cases[] = {
      {1, "docs", false, "", "docs/page.html", "file:///p/web/docs/page.html"},
      {1, "docs\\", false, "http://localhost/s/", "docs/page.html", "http://localhost/s/docs/page.html"},
      {1, "", false, "", "page.html", "file:///p/web/page.html"},
      {110, "", false, "", "i.html", "file:///p/web/i.html"},
      {110, "", true, "", "start.html", "file:///p/web/start.html"},
  };
  for (const auto& c : cases) {
    const auto target =
        PreviewTargetFor("/p/", c.type, c.folder, "page.html", c.indexDisabled, "start.html", c.localhost);
    EXPECT_EQ(target.relativePath, c.relative);
    EXPECT_EQ(target.address, c.address);
  }
}

class PreviewProject : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox.WriteWebIni("");
    settings = sandbox.Open();
    // Both setters return the pointer that was installed before, and TearDown needs it: the
    // settings and data belong to this fixture and are gone after the test.
    previousSettings = SetWebIni(settings.get());
    previousDm = setDm(&data);
    data.tabWeb.CreateDataSet({{"W_ID", FieldType::Integer},
                               {"W_INDEX", FieldType::Integer},
                               {"W_PAGETYPE", FieldType::Integer},
                               {"W_LANGUAGE", FieldType::String, 50},
                               {"W_MENUNAME", FieldType::String, 100},
                               {"W_SPECIALPAGEID", FieldType::String, 100},
                               {"W_MENUIMAGE", FieldType::String, 100},
                               {"W_CHANGED", FieldType::Boolean}});
    data.tabWeb.Append();
    data.tabWeb.FieldByName("W_ID").SetInteger(5);
    data.tabWeb.FieldByName("W_INDEX").SetInteger(1);
    data.tabWeb.FieldByName("W_PAGETYPE").SetInteger(1);
    // The page's file name and folder come from these two columns, which is how the tests arrive
    // at web/docs/page.html.
    data.tabWeb.FieldByName("W_SPECIALPAGEID").SetString("page");
    data.tabWeb.FieldByName("W_MENUIMAGE").SetString("docs");
    data.tabWeb.Post();
    data.tabWeb_clone.CloneCursor(data.tabWeb);
  }
  void TearDown() override {
    setDm(previousDm);
    SetWebIni(previousSettings);
  }

  testing::SettingsSandbox sandbox;
  std::unique_ptr<TWebIni> settings;
  TWebIni* previousSettings = nullptr;
  Tdm data;
  Tdm* previousDm = nullptr;
};

// A window with a page editor whose special-page panel holds unsaved settings.
class EditorWindow final : public MainWindowPort {
 public:
  // Registers itself on construction and restores the earlier port on destruction, so nested
  // windows must end in reverse order.
  EditorWindow() { previous_ = setMainWindowPort(this); }
  ~EditorWindow() override { setMainWindowPort(previous_); }
  bool EditorExists() const override { return true; }
  bool SaveSpecialPageSettings() override { return true; }

 private:
  MainWindowPort* previous_;
};

TEST_F(PreviewProject, WithoutAPageEditorNothingIsOpened) {
  testing::RecordingProcessStarter starter;
  // No EditorWindow is installed here, which is enough to stop the preview before it starts a
  // program.
  PreviewInBrowser("/usr/bin/fox");
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(PreviewProject, StartsTheChosenBrowserWithThePageAddress) {
  testing::RecordingProcessStarter starter;
  testing::RecordingBuildServices services;
  SetAppState(kProjectBound);
  EditorWindow window;
  PreviewInBrowser("/usr/bin/fox");
  // Reset before the assertions, because a failing ASSERT leaves the test at once and would carry
  // the state into later tests.
  SetAppState(kNoProjectBound);
  EXPECT_EQ(services.currentPageRenders, 1);  // the saved panel marked the page changed
  ASSERT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(starter.started[0].arguments,
            std::vector<std::string>{LocalFileUrl(sandbox.Project() + "web/docs/page.html")});
  // The test has not written this file itself; the preview put it there.
  EXPECT_EQ(sandbox.root.Read("app/data/Site/web/documents/utils.php"), "document.write(\"\");\r\n");

  // The back-end's own library, once installed, is not replaced by the stand-in.
  sandbox.root.Write("app/data/Site/web/documents/utils.php", "<?php function vlm_request() {}\n");
  // With a server address set, the same page is shown as an http URL and no longer as a file in
  // the project folder.
  settings->LOCALHOSTURL = "http://localhost/site/";
  PreviewInBrowser("/usr/bin/fox");
  EXPECT_EQ(sandbox.root.Read("app/data/Site/web/documents/utils.php"), "<?php function vlm_request() {}\n");
  // The starter keeps recording across both previews, so the second start is at index 1.
  EXPECT_EQ(starter.started[1].arguments, std::vector<std::string>{"http://localhost/site/docs/page.html"});
}

// A browser that does not start, the chosen one or the desktop's, is said.
TEST_F(PreviewProject, ABrowserThatDoesNotStartIsSaid) {
  testing::RecordingBuildServices services;
  EditorWindow window;
  for (const std::string browser : {"/usr/bin/fox", ""}) {
    // A fresh sink for each browser, so the count of one applies to this attempt alone.
    testing::RecordingSink messages;
    PreviewInBrowser(browser);
    ASSERT_EQ(messages.messages.size(), 1u) << browser;
    EXPECT_TRUE(messages.Contains("No web browser could be started to show file://")) << messages.messages[0].text;
  }
}

}  // namespace
}  // namespace vlm
