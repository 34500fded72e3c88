/*
 * Runs the whole program inside the calling test: the scaled font is set before the run, and a
 * hook called after the window's first showing lets the check fill the fault list, then closes the
 * window.
 */
#include "program/tests/sweep/sample_on_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "foundation/testing/gui/gui_app.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"

namespace vlm::testing {

QStringList FaultsOnTheSample(double fontScale,
                              const std::function<void(MainWindow&, StagedProgram&, QStringList&)>& check) {
  GuiApplication();
  const QFont desktopFont = QApplication::font();
  QFont font = desktopFont;
  // Fractional sizes are kept: 10 points at 1.25 gives 12.5.
  font.setPointSizeF(font.pointSizeF() * fontScale);
  QApplication::setFont(font);
  StagedProgram program(SampleSettings());
  QStringList faults;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  // Capturing by reference works because the run below finishes before these locals go.
  options.afterFirstShowing = [&](MainWindow& window) {
    window.showMaximized();
    QApplication::processEvents();
    check(window, program, faults);
    window.close();
  };
  EXPECT_EQ(RunVellomar(options), 0);
  QApplication::setFont(desktopFont);
  faults.removeDuplicates();
  return faults;
}

}  // namespace vlm::testing
