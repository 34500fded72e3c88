// A drop-down tool window closes on a click outside it, not on one inside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/window/popup_watch.h"

namespace vlm {
namespace {

TEST(PopupWatch, AClickOutsideClosesTheWatchedFormAndRemovesTheWatch) {
  testing::GuiApplication();
  QWidget window;
  window.setGeometry(0, 0, 600, 400);
  window.show();
  auto* dropDown = new QWidget(&window, Qt::Tool);
  // The drop-down must outlive its closing, as its visibility is asked for afterwards.
  dropDown->setAttribute(Qt::WA_DeleteOnClose, false);
  dropDown->setGeometry(100, 100, 200, 150);
  dropDown->show();
  WatchPopupForm(dropDown);
  ASSERT_TRUE(PopupWatch::Instance().Installed());

  const QPoint inside = dropDown->rect().center();
  QTest::mouseClick(dropDown, Qt::LeftButton, {}, inside);
  EXPECT_TRUE(dropDown->isVisible());

  // The drop-down covers x 100 to 299 and y 100 to 249 on the screen. The window starts at 0,0, so
  // this click at 500,350 lands on the window and clear of the drop-down.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(500, 350));
  EXPECT_FALSE(dropDown->isVisible());
  EXPECT_FALSE(PopupWatch::Instance().Installed());
}

}  // namespace
}  // namespace vlm
