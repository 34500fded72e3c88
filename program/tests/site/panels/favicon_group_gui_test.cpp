// The favicon group of the "Project Settings" page in the running program:
// the size chosen in its list decides the icon that Browse writes from a
// picture, and Remove takes the favicon away again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/launch_fakes.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/tests/picture_samples.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// The widths of the images in an icon file (0 stands for 256).
std::vector<int> IconWidths(const std::string& bytes) {
  std::vector<int> widths;
  // An icon file opens with a 6-byte header. Anything shorter, an empty or missing file's bytes
  // included, gives no widths.
  if (bytes.size() < 6) return widths;
  // The count is stored low byte first: bytes 2 and 1 make 2 + 256 = 258. The casts keep a byte
  // above 127 from turning negative.
  const int count = static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8;
  // Each entry takes 16 bytes and is read if it lies wholly within the file. With a count of 2 but
  // 22 bytes, the first entry ends at 22 and is read; the second would end at 38, so the loop
  // stops.
  for (int i = 0; i < count && 6 + 16 * (i + 1) <= static_cast<int>(bytes.size()); ++i) {
    const int width = static_cast<unsigned char>(bytes[6 + 16 * i]);
    widths.push_back(width == 0 ? 256 : width);
  }
  return widths;
}

TEST(FaviconGroupGui, TheChosenSizeMakesTheIconAndRemoveTakesItAway) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  const std::string icon = program.App() + "data/demo/web/favicon.ico";
  const std::string picture = program.root / "pictures/logo.png";
  SavePicture(testing::Colourful(64, 64), picture, PictureFormat::kPng);

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    auto* size = window.findChild<QComboBox*>("cmb_icosize");
    auto* browse = window.findChild<QPushButton*>("btnFavIcoon");
    auto* remove = window.findChild<QPushButton*>("Button5");
    auto* preview = window.findChild<QLabel*>("ima_favicon");
    ASSERT_TRUE(size && browse && remove && preview);
    ASSERT_EQ(size->itemText(1), "32x32px");
    EXPECT_FALSE(remove->isEnabled());  // the sample has no favicon
    size->setCurrentIndex(1);
    // Setting the index does not emit activated, so the signal a user's choice would send is sent
    // by hand. The setting then holds the position in the list, 1, and not the 32 pixels.
    emit size->activated(1);
    EXPECT_EQ(WebIni()->ICO_SCALE_SIZE, 1);

    testing::ModalResponder responder;
    // The answer is queued before Browse is clicked, as the click does not return until the
    // chooser has closed.
    responder.Then([&](QWidget* chooser) {
      chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(picture));
      // accept is a protected slot of Qt's file dialog, so it is called by name.
      QMetaObject::invokeMethod(chooser, "accept");
    });
    browse->click();
    EXPECT_TRUE(responder.Done());
    const std::vector<int> widths = IconWidths(testing::ReadFileBytes(icon));
    ASSERT_FALSE(widths.empty()) << "no icon written";
    // The source picture is 64 pixels wide, so a largest width of 32 shows that the chosen size
    // was applied. Smaller images in the same file are allowed.
    EXPECT_EQ(*std::max_element(widths.begin(), widths.end()), 32);
    // isHidden tells the label's own state, whether or not the page it sits on is in front.
    EXPECT_FALSE(preview->isHidden());
    EXPECT_TRUE(remove->isEnabled());

    // Removing must bring back the starting state: no file, no preview, and the button disabled
    // again.
    remove->click();
    EXPECT_FALSE(std::filesystem::exists(icon));
    EXPECT_TRUE(preview->isHidden());
    EXPECT_FALSE(remove->isEnabled());
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
