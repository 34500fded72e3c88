// Every control of the main window, pressed in the running program on a copy
// of the sample: the ribbon's buttons and drop-down menus, the command bar,
// the page tree's pop-up on a page, a menu and a language, the page editor's
// context menu on each kind of object, and the window's keys. A press after
// which nothing is seen to happen fails, naming the control, and so does one
// whose dialog, answered with Cancel, still changed the page. Controls whose
// part of the program is still to come are listed in
// controls_not_built_yet.txt and must say so in a message box.
#include <gtest/gtest.h>

#include "program/tests/sweep/control_sweep_run.h"

namespace vlm {
namespace {

using testing::ControlSweep;
using testing::Pressed;
using testing::SweepTable;

TEST(ControlSweep, EveryControlOfTheMainWindowDoesSomething) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  testing::ScriptedPrompter questions({}, mrNo);  // every question answered No or Cancel
  testing::ScriptedNamePrompter names;            // every prompt refused
  testing::RecordingUrlOpener opener;
  testing::RecordingProcessStarter starter;
  testing::DialogCloser dialogs;

  std::vector<Pressed> results;
  int presses = 0;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    testing::SweepWitnesses witnesses{&window,  MainPageEditor(), program.App() + "data/demo/",
                                      &dialogs, &questions,       &messages,
                                      &names,   &opener,          &starter};
    ControlSweep sweep(window, program, witnesses);
    sweep.Prepare();
    sweep.SweepRibbonAndKeys();
    sweep.SweepPageTree();
    sweep.SweepEditorMenu();
    sweep.SweepWidgetsBar();
    sweep.CheckListIsCurrent();
    sweep.CheckEveryCommandIsReached();
    results = sweep.Results();
    presses = sweep.PressCount();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  bool allOk = true;
  for (const Pressed& r : results) allOk = allOk && r.ok;
  EXPECT_GT(presses, 100) << SweepTable(results).toStdString();
  EXPECT_TRUE(allOk) << SweepTable(results).toStdString();
}

}  // namespace
}  // namespace vlm
