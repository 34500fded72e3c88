// Start-up decisions, the update result, the splash's layout and the update
// status messages, without a window.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "shell/core/startup/splash_layout.h"
#include "shell/core/startup/startup_decision.h"
#include "shell/core/update/update_status_message.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

// Despite the wording, lockHeld means that this copy holds the lock: true runs at once, and false
// leads to the question. A working unpacker is decided before the lock, so that row ends without a
// question although its scripted answer is Yes. Closing the question counts as declining.
TEST(ShellStartRules, AsksOnlyWhenAnotherCopyHoldsTheLock) {
  struct Case {
    const char* name;
    bool unpacker, lockHeld;
    int answer;
    StartupVerdict expected;
    // Needed to tell two rows apart: the first copy and a wanted second copy both end in kRun, and
    // the difference lies in whether the user was asked.
    std::size_t questions;
  };
  const Case cases[] = {
      {"unpacker at work", true, false, mrYes, StartupVerdict::kUnpackerAtWork, 0},
      {"first copy", false, true, mrNo, StartupVerdict::kRun, 0},
      {"second copy wanted", false, false, mrYes, StartupVerdict::kRun, 1},
      {"second copy declined", false, false, mrNo, StartupVerdict::kSecondCopyDeclined, 1},
      {"question closed", false, false, mrNone, StartupVerdict::kSecondCopyDeclined, 1},
  };
  for (const Case& c : cases) {
    testing::ScriptedPrompter prompter({c.answer});
    EXPECT_EQ(DecideStartup(c.unpacker, c.lockHeld), c.expected) << c.name;
    // Stops the test on a wrong count, because the first question is read by index below.
    ASSERT_EQ(prompter.asked.size(), c.questions) << c.name;
    if (c.questions) {
      EXPECT_EQ(prompter.asked[0].text, kAlreadyRunningQuestion);
    }
  }
}

// The file is the only record that a result is waiting. The first call shows its text unchanged,
// line ends included, and deletes it, so the second call finds nothing, returns false and adds no
// message.
TEST(ShellStartRules, UpdateResultShowsOnceAndIsGone) {
  testing::TempFolder home;
  testing::RecordingSink messages;
  home.Write("updateresult.txt", "Updated to 4.1.0.99\r\nAll packages installed.\r\n");
  EXPECT_TRUE(ShowUpdateResultOnce(home.path()));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, "Updated to 4.1.0.99\r\nAll packages installed.\r\n");
  EXPECT_FALSE(IsFile(home / "updateresult.txt"));
  EXPECT_FALSE(ShowUpdateResultOnce(home.path()));
  EXPECT_EQ(messages.messages.size(), 1u);
}

TEST(ShellStartRules, SplashTextsBandAndFrame) {
  // The first argument picks the text: 4 uses the program name, 1 and 2 have fixed texts, 0 clears
  // the line and 3 keeps the text passed in as the current one.
  EXPECT_EQ(SplashProgressText(4, "Vellomar", "x"), "STARTING Vellomar");
  EXPECT_EQ(SplashProgressText(1, "Vellomar", "x"), "LOADING DATABASE...");
  EXPECT_EQ(SplashProgressText(2, "Vellomar", "x"), "LOADING INTERFACE...");
  EXPECT_EQ(SplashProgressText(0, "Vellomar", "x"), "");
  EXPECT_EQ(SplashProgressText(3, "Vellomar", "kept"), "kept");

  EXPECT_TRUE(InSplashDragBand(0, 0, kSplashWidth));
  // The last point inside the band on both axes. One column further right or one row further down
  // is outside, so the band covers rows 0 to 44 and leaves out the last 25 columns.
  EXPECT_TRUE(InSplashDragBand(kSplashWidth - 26, 44, kSplashWidth));
  EXPECT_FALSE(InSplashDragBand(kSplashWidth - 25, 10, kSplashWidth));  // the close picture's corner
  EXPECT_FALSE(InSplashDragBand(100, 45, kSplashWidth));

  const std::vector<SplashFramePart> parts = SplashFrameParts(kSplashWidth, kSplashHeight);
  // Parts are read by index up to 7, so the size has to be settled first. The order of the list is
  // part of what is checked here.
  ASSERT_EQ(parts.size(), 8u);
  EXPECT_EQ(parts[1].target, (SplashRect{10, 0, 519, 48}));  // top edge over the corner's right part
  EXPECT_EQ(parts[5].target, (SplashRect{17, 441, 519, 454}));
  EXPECT_EQ(parts[7].source, (SplashRect{27, 48, 42, 58}));
}

// Handed to the handler by reference rather than installed as a port. A test sets splash to choose
// what the handler sees and reads the two lists afterwards.
class RecordingUpdateTarget final : public UpdateStatusTarget {
 public:
  void ShowUpdateAlert(const std::string& text) override { alerts.push_back(text); }
  void SetRibbonCaption(const std::string& text) override { captions.push_back(text); }
  bool UpdateSplashVisible() const override { return splash; }
  std::vector<std::string> alerts, captions;
  bool splash = false;
};

// The tag at the start decides alone. The alert row also contains a caption tag, yet the whole
// text, tags included, goes to the alert and no caption is set. Caption texts lose their tag. A
// caption_alert sets the caption and adds a message box just while the update splash is visible.
// Text without a tag does nothing, and the return value is the same in every row.
TEST(ShellStartRules, UpdateMessagesActByTheirFirstTag) {
  struct Case {
    const char* text;
    bool splash;
    std::vector<std::string> alerts, captions;
    std::size_t boxes;
    // The part after "should be: " in a caption, stored as the pending version; the caption still
    // shows the full text.
    const char* version;
  };
  const Case cases[] = {
      {"<caption>Checking for updates", false, {}, {"Checking for updates"}, 0, ""},
      {"<caption>Downloading after restart should be: 4.1.0.99",
       false,
       {},
       {"Downloading after restart should be: 4.1.0.99"},
       0,
       "4.1.0.99"},
      {"<alert>New <a href='https://x.test/'>version</a><caption>c",
       false,
       {"<alert>New <a href='https://x.test/'>version</a><caption>c"},
       {},
       0,
       ""},
      {"<caption_alert>Up to date", true, {}, {"Up to date"}, 1, ""},
      {"<caption_alert>Up to date", false, {}, {"Up to date"}, 0, ""},
      {"no tag at all", true, {}, {}, 0, ""},
  };
  for (const Case& c : cases) {
    // A new sandbox for each row gives an empty message list and fresh program settings, so the
    // version stored by the second row cannot show up in later ones.
    ProjectSandbox box;
    RecordingUpdateTarget target;
    target.splash = c.splash;
    EXPECT_EQ(HandleUpdateStatusMessage(c.text, target), 2006) << c.text;
    EXPECT_EQ(target.alerts, c.alerts) << c.text;
    EXPECT_EQ(target.captions, c.captions) << c.text;
    EXPECT_EQ(box.messages.messages.size(), c.boxes) << c.text;
    EXPECT_EQ(box.app.UPDATE_VERSIONNR, c.version) << c.text;
  }
}

TEST(ShellStartRules, VersionIsIgnoredWithoutProgramSettings) {
  RecordingUpdateTarget target;
  // The settings pointer is shared by the whole program, so the old one is put back right after
  // the call. The check in between does not end the test on failure, so the restore is reached
  // either way.
  TVLMIni* previous = SetVlmIni(nullptr);
  EXPECT_EQ(HandleUpdateStatusMessage("<caption>x after restart should be: 5", target), 2006);
  SetVlmIni(previous);
  EXPECT_EQ(target.captions, std::vector<std::string>{"x after restart should be: 5"});
}

}  // namespace
}  // namespace vlm
