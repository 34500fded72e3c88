// The site model's panels and dialog commands in the running main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/gui/panels/language_settings_panel.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Runs the whole program on the sample, notes in the callback what the panels hold, and checks the
// notes after the window has closed.
TEST(SiteDialogsHost, PanelsAreFilledForTheSampleProject) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  // These starting values all fail the checks below, so a panel or action that is not found shows
  // up as a failed expectation.
  int languageShown = 0, pageHeaders = 0;
  bool optionsEnabled = false, addPage = false;
  QString htmlLanguage;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    QApplication::processEvents();
    // The lookups are guarded by conditions instead of assertions. An assertion would leave the
    // callback early, before the window is closed.
    if (auto* panel = window.findChild<LanguageSettingsPanel*>("advpage_langsettings")) {
      languageShown = panel->LanguageIndex();
      htmlLanguage = panel->cmb_html_lang->currentText();
    }
    if (auto* headers = window.findChild<QComboBox*>("cmb_pageheaders")) pageHeaders = headers->count();
    // A window built on its own has this action disabled, so finding it enabled shows that the
    // running program has connected the command.
    optionsEnabled = window.Action("actOptions") && window.Action("actOptions")->isEnabled();
    addPage = window.findChild<QAction*>("action_file_add") != nullptr;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  EXPECT_EQ(languageShown, 1);
  EXPECT_FALSE(htmlLanguage.isEmpty());
  EXPECT_GE(pageHeaders, 2);
  EXPECT_TRUE(optionsEnabled);
  EXPECT_TRUE(addPage);
}

}  // namespace
}  // namespace vlm
