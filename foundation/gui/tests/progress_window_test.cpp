// The progress window offscreen: bar rules, the stop request, and the bar a
// zip extraction drives through the progress port.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTest>
#include <vector>

#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/archives/zip_extract.h"
#include "foundation/gui/ports/gui_ports.h"
#include "foundation/gui/dialogs/progress_window.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/testing/temp_folder.h"
#include "foundation/testing/test_archives.h"

namespace vlm {
namespace {

class ProgressWindow : public ::testing::Test {
 protected:
  void SetUp() override { testing::GuiApplication(); }
};

TEST_F(ProgressWindow, StartDoesNotShowAndStepByStopsBeforeTheMaximum) {
  TdlgProg dlg;
  dlg.Start("Copying", 100);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.windowTitle(), "Copying");

  dlg.NewProgress->setValue(98);
  // 98 + 5 would pass 100, so the whole step is dropped instead of being cut to fit. 98 + 2 lands
  // exactly on the maximum and is taken.
  dlg.StepBy(5);
  EXPECT_EQ(dlg.NewProgress->value(), 98);
  dlg.StepBy(2);
  EXPECT_EQ(dlg.NewProgress->value(), 100);
}

TEST_F(ProgressWindow, EscapeAsksAndCloseRequestCancels) {
  TdlgProg dlg;
  // The answers are used up in order: the first Escape gets No, the second Yes.
  testing::ScriptedPrompter prompter({mrNo, mrYes});
  dlg.Open("Working", 10);
  ASSERT_TRUE(dlg.isVisible());
  EXPECT_FALSE(dlg.Cancelled());

  QTest::keyClick(&dlg, Qt::Key_Escape);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Stop?");
  EXPECT_EQ(prompter.asked[0].icon, 99);
  EXPECT_EQ(prompter.asked[0].buttons, kButtonYes | kButtonNo);
  EXPECT_FALSE(dlg.Cancelled());
  EXPECT_TRUE(dlg.isVisible());

  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.Cancelled());
  EXPECT_TRUE(dlg.isVisible()) << "Yes records the request; the window stays";

  dlg.Open("Again", 10);
  // The window is still visible from before, so it is hidden first to make the next Open really
  // show it.
  dlg.hide();
  dlg.Open("Again", 10);
  EXPECT_FALSE(dlg.Cancelled()) << "showing clears the request";
  // Closing the window asks nothing: both scripted answers are already used, yet the request is
  // recorded.
  dlg.close();
  EXPECT_TRUE(dlg.Cancelled());
  EXPECT_FALSE(dlg.isVisible());
}

TEST_F(ProgressWindow, ExtractionDrivesTheBarFromOneToTheMaximum) {
  testing::TempFolder dir;
  ASSERT_TRUE(testing::BuildArchive(
      dir / "three.zip",
      {{"a.txt", std::string(4000, 'a')}, {"b/b.txt", std::string(9000, 'b')}, {"c.txt", std::string(1, 'c')}}));
  TdlgProg dlg;
  // Declared after dlg and so destroyed before it, which keeps the port from pointing at a window
  // that is gone.
  ScopedPort<Progress> port(setProgress, dlg);
  std::vector<int> values;
  QObject::connect(dlg.NewProgress, &QProgressBar::valueChanged, [&](int v) {
    // Changes made while the window is hidden are left out, so the first recorded value is the
    // first one a user could see.
    if (dlg.isVisible()) values.push_back(v);
  });

  ASSERT_TRUE(UnzipAll(true, dir / "three.zip", dir / "out", "Unpacking"));
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.front(), 1);
  // The contents add up to 4000 + 9000 + 1 = 13001 bytes, so the bar does not run on a plain byte
  // count; what matters is that it ends at its maximum.
  EXPECT_EQ(values.back(), 10001);
  EXPECT_EQ(dlg.NewProgress->maximum(), 10001);
  EXPECT_EQ(dlg.windowTitle(), "Unpacking");
  EXPECT_FALSE(dlg.isVisible());
}

TEST_F(ProgressWindow, GuiPortsShowProgressInTheWindow) {
  GuiPorts ports;
  auto* window = dynamic_cast<TdlgProg*>(&progress());
  // The cast gives null when another kind of progress is installed, so this must stop the test
  // before window is used.
  ASSERT_NE(window, nullptr);
  progress().Open("Updating menus", 3);
  EXPECT_TRUE(window->isVisible());
  progress().Close();
  // Close only hides the window; the object must outlive it for this check.
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace vlm
