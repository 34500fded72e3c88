#include "foundation/gui/dialogs/dialog_owner.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QWidget>

#include "foundation/testing/gui/gui_app.h"

namespace vlm {
namespace {

// A dialog a command of a drop-down opens belongs to the window under the
// drop-down, also through a pop-up opened from another one.
TEST(DialogOwner, APopUpHandsItsDialogsToTheWindowItDropsFrom) {
  testing::GuiApplication();
  QWidget window;
  auto* bar = new QWidget(&window);
  auto* dropDown = new QFrame(bar, Qt::Popup);
  auto* inner = new QFrame(new QWidget(dropDown), Qt::Popup);
  EXPECT_EQ(DialogOwnerFor(dropDown), &window);
  EXPECT_EQ(DialogOwnerFor(inner), &window);
  EXPECT_EQ(DialogOwnerFor(bar), &window);
  EXPECT_EQ(DialogOwnerFor(nullptr), nullptr);
}

}  // namespace
}  // namespace vlm
