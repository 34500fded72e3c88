// A window part saved as a picture: its client area less the scroll bar
// strip, resampled when a size is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "foundation/testing/gui/gui_app.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/control_snapshot.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(ControlSnapshot, SavesTheClientAreaLessTheScrollBar) {
  testing::GuiApplication();
  testing::TempFolder folder;
  QWidget panel;
  panel.resize(120, 50);
  QPalette palette = panel.palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 255));
  panel.setPalette(palette);
  panel.setAutoFillBackground(true);

  SaveControlSnapshot(panel, folder / "shot.png", 0, 0, 90);
  const Picture shot = LoadPicture(folder / "shot.png");
  EXPECT_EQ(QSize(shot.width(), shot.height()), QSize(100, 50));
  EXPECT_EQ(shot.pixel(50, 25), qRgb(0, 128, 255));

  SaveControlSnapshot(panel, folder / "small.jpg", 25, 40, 90);
  const Picture small = LoadPicture(folder / "small.jpg");
  EXPECT_EQ(QSize(small.width(), small.height()), QSize(40, 25));

  QWidget narrow;
  narrow.resize(15, 15);
  EXPECT_THROW(SaveControlSnapshot(narrow, folder / "none.png", 0, 0, 90), PictureError);
  EXPECT_FALSE(folder.Exists("none.png"));
}

}  // namespace
}  // namespace vlm
