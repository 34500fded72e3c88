// Publish optimises the site; where the project asks to see the result
// first, the files found unused are listed with a tick each, and only the
// ticked ones are deleted.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/temp_folder.h"
#include "program/gui/run_vellomar.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Two pictures that nothing in the sample uses are put among its files. One keeps its tick and one
// loses it, so a single publish shows both outcomes.
TEST(OptimizationGui, PublishShowsTheUnusedFilesAndDeletesOnlyTheTickedOnes) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings());
  testing::TempFolder target;
  const std::string unused = program.App() + "data/demo/web/extimages/";
  fs::create_directories(unused);
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  for (const char* name : {"old_photo.jpg", "kept_photo.jpg"})
    ASSERT_TRUE(picture.save(QString::fromStdString(unused + name)));
  QStringList listed;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // The settings are changed inside the callback, on the project the running program has open,
    // and before publishing reads them.
    WebIni()->OPTIMIZATION_ON = true;
    WebIni()->OPTIMIZATION_DIALOG = true;
    WebIni()->UPLOADTODIR = true;  // an upload to a folder asks for no account
    WebIni()->UPLOADTODIR_DIR = target.path();
    // The responder is given its answer before Publish is triggered, because the dialog appears in
    // the course of that command.
    testing::ModalResponder answers;
    answers.Then([&](QWidget* dialog) {
      EXPECT_EQ(dialog->objectName(), "frm_optimization");
      auto* grid = dialog->findChild<QTableWidget*>("grid_fileDelete");
      ASSERT_NE(grid, nullptr);
      for (int row = 0; row < grid->rowCount(); ++row) {
        // Column 1 holds the file's path and column 0 its tick. The bare file name is noted, so
        // the later checks do not depend on how the folder is written.
        const QString path = grid->item(row, 1)->text();
        listed << QString::fromStdString(fs::path(path.toStdString()).filename().string());
        if (path.endsWith("kept_photo.jpg"))  // its tick cleared by a click
          QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
      }
      testing::ClickButton(dialog, "btn_ok");
    });
    window.findChild<QAction*>("actPublish")->trigger();
    // Keeps the event loop turning until the dialog has been answered, for at most 60 seconds, as
    // publishing has work to do before it asks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.Done(); }, 60000));
    // The upload window is a top-level window of its own, so it is looked up among those and
    // closed separately from the main window.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "UploadWindow") top->close();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  // The list is searched for the two names and not compared whole, so other unused files in the
  // sample do no harm.
  EXPECT_TRUE(listed.contains("old_photo.jpg")) << listed.join(", ").toStdString();
  EXPECT_TRUE(listed.contains("kept_photo.jpg")) << listed.join(", ").toStdString();
  // The disk is looked at after the program has ended: the ticked file must be gone and the other
  // still there.
  EXPECT_FALSE(fs::exists(unused + "old_photo.jpg"));
  EXPECT_TRUE(fs::exists(unused + "kept_photo.jpg"));
}

}  // namespace
}  // namespace vlm
