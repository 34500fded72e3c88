// The image factory reached as a user reaches it: Project Settings, the
// administrator's picture, "Scale & Crop" on the chosen picture, and a build
// of the site afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <filesystem>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/launch_fakes.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/tests/picture_samples.h"
#include "platform/testing/command_output.h"
#include "publishing/gui/settings/project_settings_dialog.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

using testing::ClickButton;

// Plays one user session inside the running program. The steps queued in the responder answer the
// dialogs that open one after another, and the checks then read the saved picture, the settings
// and the built pages from the staged project. All of this happens in the callback, before
// RunVellomar returns.
TEST(ImageFactoryGui, TheAvatarIsScaledGreyedAndSavedAsAJpegInTheWebFolder) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;  // the build's notes on the staged sample, kept out of the way
  testing::RecordingUrlOpener opener;
  const std::string project = program.App() + "data/demo/";
  const std::string picture = program.root / "pictures/me.png";
  // The source is coloured, larger than the 83 pixel limit and a PNG, so scaling, greying and the
  // change to JPEG each leave a trace that the checks can see.
  SavePicture(testing::Colourful(400, 300), picture, PictureFormat::kPng);

  ProgramOptions options;
  options.ports.desktopDialogs = false;  // messages go to the sink; the dialogs themselves are real
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    testing::ModalResponder responder;
    QString factoryTitle;
    // The steps are queued before the trigger because the dialogs are modal. Their order is the
    // order in which dialogs come to the front: settings, chooser, factory, then settings again.
    responder
        .Then([](QWidget* d) {
          static_cast<ProjectSettingsDialog*>(d)->ShowPanel(2);
          ClickButton(d, "btnAvatar");
        })
        .Then([&](QWidget* d) {  // the picture chooser
          d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(picture));
          QMetaObject::invokeMethod(d, "accept");
        })
        .Then([&](QWidget* d) {
          factoryTitle = d->windowTitle();
          ASSERT_EQ(d->objectName(), "Tfrm_ImageFactory");
          ClickButton(d, "btn_Smaller");
          ClickButton(d, "btn_Next");
          ClickButton(d, "btn_Grayscale");
          ClickButton(d, "btn_Next");
          auto* kinds = d->findChild<QComboBox*>("cmb_outputType");
          kinds->setCurrentIndex(0);
          // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
          // sent by hand.
          emit kinds->activated(0);
          ClickButton(d, "btn_Ok");
        })
        .Then([](QWidget* d) { ClickButton(d, "btn_Ok"); });
    window.Action("actProjectSettings")->trigger();
    EXPECT_TRUE(responder.Done());
    for (const testing::SeenDialog& left : responder.unanswered)
      ADD_FAILURE() << "unanswered: " << left.title.toStdString() << ": " << left.text.toStdString();
    EXPECT_EQ(factoryTitle, "Scale & Crop");

    ASSERT_NE(WebIni(), nullptr);
    // The setting holds the path relative to the web folder, while the file itself is looked up
    // under web/.
    EXPECT_EQ(WebIni()->CA_AVATAR, "vlm_data/me.jpg");
    const Picture avatar = LoadPicture(project + "web/vlm_data/me.jpg");
    // Only the upper limits are checked: 400 x 300 fitted into 83 with its proportions kept gives
    // 83 x 62.
    EXPECT_LE(avatar.width(), 83);
    EXPECT_LE(avatar.height(), 83);
    EXPECT_TRUE(testing::IsGrey(avatar));
    EXPECT_EQ(TIFIni(project + "ifactory.ini").MAINIMG_W, 83);
    EXPECT_FALSE(std::filesystem::exists(project + "tempimages/me.jpg"));

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    // Counted so that a build without pages fails instead of passing an empty loop.
    int pages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project + "web")) {
      if (entry.path().extension() != ".html") continue;
      ++pages;
      const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + entry.path().string() + "\"");
      // tidy exits with 1 for warnings and 2 for errors, so warnings are tolerated.
      EXPECT_LT(tidy.exitCode, 2) << entry.path() << tidy.output;
    }
    EXPECT_GT(pages, 0);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
