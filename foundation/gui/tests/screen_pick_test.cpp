// Picking a colour off the screen: Ctrl + press on a colour box, drag over
// another window, release.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "foundation/gui/colours/color_dialog.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm {
namespace {

// Delivers the event straight to target, wherever the global point lies, so a drag can go on over
// another window while the box still gets its moves. The release carries no held buttons because
// Qt's buttons() gives the state after the event.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::KeyboardModifiers modifiers) {
  const QPoint local = target->mapFromGlobal(global);
  QMouseEvent event(type, local, global, Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
  QApplication::sendEvent(target, &event);
}

TEST(ScreenPick, CtrlDragFromABoxTakesTheColourWhereTheMouseIsReleased) {
  testing::GuiApplication();
  QWidget red;
  red.setAutoFillBackground(true);
  QPalette palette = red.palette();
  palette.setColor(QPalette::Window, QColor(255, 0, 0));
  red.setPalette(palette);
  // The two windows must not overlap: the box spans x 20 to 139 and the red one starts at 300, so
  // the screen shows plain red at the point picked below.
  red.setGeometry(300, 300, 80, 60);
  red.show();
  QLineEdit box;
  box.setGeometry(20, 20, 120, 24);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&red));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // The box turns white before the signal is connected, so this setup is not counted in changes.
  SetColorEdit(&box, clWhite, true);

  ScreenColourPick pick;
  pick.Watch(&box);
  int changes = 0;
  QObject::connect(&pick, &ScreenColourPick::colourChanged, [&](QLineEdit* changed) {
    EXPECT_EQ(changed, &box);
    ++changes;
  });
  const QPoint onRed = red.mapToGlobal(QPoint(40, 30));
  TColor seen = clNone;
  if (!ScreenPixelColour(onRed, seen)) GTEST_SKIP() << "this platform gives no picture of the screen";
  // A TColor keeps red in its lowest byte, so QColor(255, 0, 0) reads as 0x0000FF, while the box's
  // text puts red first and shows FF0000.
  EXPECT_EQ(seen, 0x0000FFu);

  // Without Ctrl a press is the box's own.
  SendMouse(&box, QEvent::MouseButtonPress, box.mapToGlobal(QPoint(5, 5)), Qt::NoModifier);
  EXPECT_FALSE(pick.Running());
  SendMouse(&box, QEvent::MouseButtonRelease, box.mapToGlobal(QPoint(5, 5)), Qt::NoModifier);

  SendMouse(&box, QEvent::MouseButtonPress, box.mapToGlobal(QPoint(5, 5)), Qt::ControlModifier);
  EXPECT_TRUE(pick.Running());
  // The move goes to the box although the point is over the red window, as it would for a widget
  // that holds the mouse after a press.
  SendMouse(&box, QEvent::MouseMove, onRed, Qt::ControlModifier);
  EXPECT_EQ(ColorEditColor(&box), 0x0000FFu);
  SendMouse(&box, QEvent::MouseButtonRelease, onRed, Qt::ControlModifier);
  EXPECT_FALSE(pick.Running());
  EXPECT_EQ(ColorEditColor(&box), 0x0000FFu);
  EXPECT_EQ(box.text().toUpper(), "FF0000");
  EXPECT_EQ(changes, 1);  // the release saw the colour the drag had shown already
}

// Where the screen cannot be read, Ctrl + press offers the colour dialog.
TEST(ScreenPick, WithoutAPictureOfTheScreenTheColourDialogOffersTheColour) {
  testing::GuiApplication();
  QLineEdit box;
  box.setGeometry(20, 20, 120, 24);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  SetColorEdit(&box, clWhite, true);
  // No screen lies there, so there is no picture of it on any platform.
  const QPoint at(-100000, -100000);
  TColor seen = clNone;
  ASSERT_FALSE(ScreenPixelColour(at, seen));

  ScreenColourPick pick;
  pick.Watch(&box);
  int changes = 0, ends = 0;
  QObject::connect(&pick, &ScreenColourPick::colourChanged, [&] { ++changes; });
  QObject::connect(&pick, &ScreenColourPick::pickEnded, [&] { ++ends; });
  bool offered = false;
  // The timer is set before the press because SendMouse returns only after the modal dialog has
  // closed. It fires inside the dialog's own event loop, chooses a colour and accepts. If another
  // modal widget is up, offered stays false and the assertion after the press fails.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<Tvlm_colordlg*>(QApplication::activeModalWidget());
    if (!dialog) return;
    offered = true;
    dialog->SelectColor("", 0x00CC33u, 100);
    dialog->accept();
  });
  SendMouse(&box, QEvent::MouseButtonPress, at, Qt::ControlModifier);
  ASSERT_TRUE(offered);
  EXPECT_FALSE(pick.Running()) << "nothing follows the mouse";
  // 0x00CC33 holds blue 00, green CC and red 33, which the box writes red first as 33CC00.
  EXPECT_EQ(box.text().toUpper(), "33CC00");
  EXPECT_EQ(changes, 1);
  // The pick ends with the dialog, since no release is ever sent here.
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace vlm
