/*
 * Stages a program folder with the sample, runs the whole program on it and hands the steps a
 * SampleRun from the callback after the first showing. The steps work inside the running program;
 * closing the window then lets the run end, and its exit code is checked.
 */
#include "program/tests/support/sample_run.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "program/gui/run_vellomar.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "site/core/tree/web_tree.h"

namespace vlm::testing {

namespace {

// Takes the staged program alone, because afterEnd needs this path when the SampleRun no longer
// exists.
std::string SampleWeb(const StagedProgram& program) { return program.App() + "data/demo/web/"; }

}  // namespace

std::string SampleRun::Web() const { return SampleWeb(program); }

std::string SampleRun::BuildIndex() {
  window.Action("actBuild")->trigger();
  QApplication::processEvents();
  return ReadFileBytes(Web() + "index.html");
}

void RunOnSampleIndex(const std::function<void(SampleRun&)>& steps, const SampleRunSetup& setup) {
  GuiApplication();
  StagedProgram program(SampleSettings("MAINPOS |0|0|1200|760|\r\n"), setup.files == SampleFiles::ShippedData);
  // Linked or copied, never both: the shipped data already brings webtemplates as a link.
  if (setup.files == SampleFiles::ShippedTemplates) program.AddShippedTemplates();
  if (setup.stage) setup.stage(program);
  RecordingSink messages;
  RecordingUrlOpener browser;  // no address reaches the desktop's browser
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    EXPECT_TRUE(host.Editor().SetCaret({{}, 0, 0}));
    SampleRun run{window, host, program};
    steps(run);
    window.close();
  };
  EXPECT_EQ(RunVellomar(options), 0);
  // Called before program goes out of scope, since its temporary folder holds the built site.
  if (setup.afterEnd) setup.afterEnd(SampleWeb(program));
}

}  // namespace vlm::testing
