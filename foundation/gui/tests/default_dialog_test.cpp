#include "foundation/gui/dialogs/default_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/text_fit.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::GuiApplication;
using testing::TempFolder;

class TestDialog : public TfrmDefaultDialog {
 public:
  explicit TestDialog(const char* name, Position rule) {
    setObjectName(name);
    setPositionRule(rule);
    if (rule == Position::Designed) move(200, 150);
    connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
  int closes = 0;

 protected:
  void FormClose() override {
    TfrmDefaultDialog::FormClose();
    ++closes;
  }
};

class DefaultDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GuiApplication();
    setenv("VELLOMAR_HOME", home.path().c_str(), 1);
    ResetProgramFolder();
    home.Write("data/.keep", "");
  }
  void TearDown() override {
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }
  static void Show(QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
  }
  static QRect Outer(const QWidget& w) { return w.frameGeometry(); }
  // What the store keeps: the frame's corner and the size inside the frame.
  static QRect Placed(const QWidget& w) { return QRect(w.frameGeometry().topLeft(), w.size()); }
  static void SetPlaced(QWidget& w, const QRect& placed) {
    w.move(placed.topLeft());
    w.resize(placed.size());
    QCoreApplication::processEvents();
  }

  TempFolder home;
};

// The button column holds Ok above Cancel beside the content panel, and is
// as wide as its captions need: nothing is cut off at the default font or at
// one and a half times its size.
TEST_F(DefaultDialogTest, HasTheDesignedFrameAndButtonColumn) {
  for (double scale : {1.0, 1.5}) {
    testing::ScopedFontScale font(scale);
    TfrmDefaultDialog d;
    EXPECT_EQ(d.btn_Ok->text(), "Ok");
    EXPECT_TRUE(d.btn_Ok->isDefault());
    EXPECT_EQ(d.btn_Cancel->text(), "Cancel");
    Show(d);
    EXPECT_TRUE(testing::ClippedTexts(&d).isEmpty())
        << scale << ": " << testing::ClippedTexts(&d).join(", ").toStdString();
    EXPECT_LT(d.btn_Ok->mapTo(&d, QPoint()).y(), d.btn_Cancel->mapTo(&d, QPoint()).y());
    EXPECT_GE(d.PanelButtons->x(), d.panelMain->x() + d.panelMain->width());
    EXPECT_EQ(d.panelMain->width() + d.PanelButtons->width(), d.width());
    d.reject();
  }
}

TEST_F(DefaultDialogTest, DesignedDialogReopensWhereItWasClosedWithItsSize) {
  {
    TestDialog d("frm_test", TfrmDefaultDialog::Position::Designed);
    Show(d);
    SetPlaced(d, QRect(100, 120, 500, 300));
    d.btn_Cancel->click();
    EXPECT_EQ(d.closes, 1);
  }
  EXPECT_EQ(home.Read("data/screen.ini"), "frm_test=100|120|500|300||\r\n");
  TestDialog again("frm_test", TfrmDefaultDialog::Position::Designed);
  Show(again);
  EXPECT_EQ(Placed(again), QRect(100, 120, 500, 300));
  again.reject();
}

// A sizeable dialog reopens at the size it closed with, each time made anew
// and reading the store afresh as after a restart. Under a window manager
// the frame comes only after showing, and a frame stored as part of the
// size came back inside the window at each opening.
TEST_F(DefaultDialogTest, KeepsItsSizeOverTenOpenings) {
  const bool managed = QGuiApplication::platformName() == "xcb";
  int framedOpenings = 0;
  std::vector<QSize> sizes;
  for (int opening = 0; opening < 10; ++opening) {
    TestDialog d("frm_sized", TfrmDefaultDialog::Position::ScreenCenter);
    d.setSizeable(true);
    Show(d);
    // The window system may report the frame late, or not at all for a
    // window it framed before the toolkit asked.
    const auto framed = [&] { return d.frameGeometry() != d.geometry() && d.frameGeometry().contains(d.geometry()); };
    if (managed && QTest::qWaitFor(framed, 3000)) ++framedOpenings;
    sizes.push_back(d.size());
    d.btn_Ok->click();
  }
  for (std::size_t i = 1; i < sizes.size(); ++i)
    EXPECT_EQ(sizes[i], sizes[0]) << "opening " << i + 1 << ": " << sizes[i].width() << "x" << sizes[i].height();
  if (managed) {
    EXPECT_GT(framedOpenings, 0) << "no window manager framed the dialog";
  }
}

TEST_F(DefaultDialogTest, ShownModallyItStoresOnCancelLikeOnOk) {
  testing::ModalResponder responder;
  responder.Click("Cancel").Click("Ok");
  TestDialog d("frm_modal", TfrmDefaultDialog::Position::ScreenCenter);
  EXPECT_EQ(d.exec(), QDialog::Rejected);
  EXPECT_EQ(d.exec(), QDialog::Accepted);
  EXPECT_EQ(d.closes, 2);
  EXPECT_TRUE(home.Read("data/screen.ini").starts_with("frm_modal="));
  EXPECT_TRUE(responder.Done());
}

TEST_F(DefaultDialogTest, StoredPositionOffTheScreenKeepsTheDesignedOneButTakesTheSize) {
  home.Write("data/screen.ini", "frm_test=5000|5000|640|480||\r\n");
  TestDialog d("frm_test", TfrmDefaultDialog::Position::Designed);
  Show(d);
  // The designed place, as far left as the stored width needs to stay on the screen.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(Placed(d), QRect(std::min(200, area.right() + 1 - Outer(d).width()), 150, 640, 480));
  d.reject();
}

// Controls taller than the screen scroll inside a dialog that fits it; a
// dialog whose stored place reaches past the screen's edge comes back on it.
TEST_F(DefaultDialogTest, StaysOnTheScreenWhenItsControlsOrItsPlaceDoNot) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  TestDialog tall("frm_tall", TfrmDefaultDialog::Position::ScreenCenter);
  auto* rows = new QVBoxLayout(tall.panelMain);
  QPushButton* last = nullptr;
  for (int row = 0; row < 12; ++row) {
    last = new QPushButton(QString("Row %1").arg(row), tall.panelMain);
    last->setMinimumHeight(area.height() / 8);
    rows->addWidget(last);
  }
  Show(tall);
  EXPECT_TRUE(area.contains(Outer(tall))) << area.height() << " " << Outer(tall).height();
  auto* scroll = qobject_cast<QScrollArea*>(tall.panelMain->parentWidget()->parentWidget());
  ASSERT_NE(scroll, nullptr);
  scroll->ensureWidgetVisible(last);
  EXPECT_TRUE(last->visibleRegion().boundingRect().height() > 0);
  tall.reject();

  home.Write("data/screen.ini", "frm_test=" + std::to_string(area.right() - 100) + "|20|400|300||\r\n");
  TestDialog placed("frm_test", TfrmDefaultDialog::Position::Designed);
  Show(placed);
  EXPECT_TRUE(area.contains(Outer(placed)));
  EXPECT_EQ(placed.size(), QSize(400, 300));
  EXPECT_EQ(placed.panelMain->parentWidget(), &placed);  // nothing to scroll
  placed.reject();
}

// A dialog opened from a button sits under it, above it at the bottom of the
// screen, on the screen when it fits neither, and moves left rather than
// leave the screen at the right.
TEST_F(DefaultDialogTest, PlacedUnderItsButtonAndKeptOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.setGeometry(area);
  auto* button = new QPushButton("Tip", &window);
  button->setGeometry(10, 10, 60, 24);
  window.show();
  QCoreApplication::processEvents();
  QDialog dialog(&window);
  dialog.setMinimumSize(200, 120);

  PlaceUnder(dialog, *button);
  EXPECT_EQ(dialog.pos(), button->mapToGlobal(QPoint(0, button->height())));

  button->move(area.width() - 70, area.height() - 40);
  PlaceUnder(dialog, *button);
  const QPoint corner = button->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(dialog.pos().y(), corner.y() - dialog.frameGeometry().height()) << "above the button";
  EXPECT_EQ(dialog.pos().x() + dialog.frameGeometry().width(), area.right() + 1) << "moved left by its overhang";

  // Halfway down, a dialog taller than the room under and above the button
  // stays on the screen.
  dialog.setMinimumSize(200, area.height() * 2 / 3);
  button->move(10, area.height() / 2 - 12);
  PlaceUnder(dialog, *button);
  EXPECT_TRUE(area.contains(dialog.frameGeometry())) << "at " << dialog.pos().y();
}

// A frame read while the window manager frames the window (the window still
// in its top left corner, or the frame not yet grown around it) is guessed,
// as where none is reported; the frame it draws is taken as it is.
TEST_F(DefaultDialogTest, OnlyAFrameWithItsTitleBarAboveTheWindowCountsAsDrawn) {
  const QRect window(280, 49, 720, 648);
  struct Case {
    QRect reported;
    bool drawn;
  };
  const Case cases[] = {
      {QRect(279, 29, 722, 673), true},   // drawn: borders of 1 px, a title bar of 20
      {QRect(280, 49, 722, 673), false},  // the window still in the frame's corner
      {window, false},                    // no frame reported
      {QRect(280, 49, 1, 1), false},      // the frame being made
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsDrawnFrame(c.reported, window), c.drawn) << c.reported.x() << "," << c.reported.y();
}

// A window grown near the screen's edge is moved back as it grows, never
// grown where it stands first: a window manager would show it reaching past
// the screen until it also answered the move.
TEST_F(DefaultDialogTest, GrownNearTheEdgeItMovesOnTheScreenAsItGrows) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog dialog;
  dialog.setGeometry(area.right() - 400, area.bottom() - 300, 300, 200);
  dialog.show();
  QCoreApplication::processEvents();
  struct ResizesSeen : QObject {
    std::vector<QRect> frames;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Resize) frames.push_back(FrameOnDesktop(*static_cast<QWidget*>(watched)));
      return false;
    }
  } seen;
  dialog.installEventFilter(&seen);
  ResizeOnScreen(dialog, QSize(area.width() / 2, area.height() * 2));
  ASSERT_FALSE(seen.frames.empty());
  for (const QRect& frame : seen.frames) EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y();
  EXPECT_EQ(dialog.width(), area.width() / 2);
  EXPECT_EQ(FrameOnDesktop(dialog).height(), area.height()) << "as high as the room, frame included";
}

// A window resized where it stands while the window system last heard of
// another place for it (a window manager's late answer to a request before
// a move) stays where it was put, instead of asking for that place again.
TEST_F(DefaultDialogTest, ResizedWhileAMoveIsOnItsWayItStaysWhereItWasPut) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog dialog;
  dialog.setGeometry(area.left() + 100, area.top() + 100, 300, 200);
  dialog.show();
  QCoreApplication::processEvents();
  const QPoint put = dialog.geometry().topLeft();
  dialog.windowHandle()->setPosition(put + QPoint(300, 200));  // the late answer
  ResizeOnScreen(dialog, QSize(320, 220));
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.geometry(), QRect(put, QSize(320, 220)));
}

TEST_F(DefaultDialogTest, ScreenCentredDialogReopensCentredWithItsStoredSize) {
  home.Write("data/screen.ini", "frm_centred=10|10|300|200||\r\n");
  TestDialog d("frm_centred", TfrmDefaultDialog::Position::ScreenCenter);
  Show(d);
  EXPECT_EQ(d.size(), QSize(300, 200));
  // Centred as a desktop frames it, title bar included.
  const QRect framed = FrameOnDesktop(d);
  QRect expected = framed;
  expected.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
  EXPECT_EQ(framed, expected);
  d.reject();
}

TEST_F(DefaultDialogTest, EveryClosePathStoresOncePerShowing) {
  TestDialog d("frm_paths", TfrmDefaultDialog::Position::Designed);
  Show(d);
  QTest::keyClick(&d, Qt::Key_Escape);  // presses Cancel
  EXPECT_FALSE(d.isVisible());
  Show(d);
  d.close();  // the close box
  Show(d);
  d.done(42);
  d.done(43);  // already closed: nothing more is stored
  EXPECT_EQ(d.closes, 3);

  // Escape with the cancel button hidden does nothing.
  d.btn_Cancel->hide();
  Show(d);
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  d.accept();
  EXPECT_EQ(d.closes, 4);
}

TEST_F(DefaultDialogTest, MaximisedDialogIsStoredPlainAndReopensNotMaximised) {
  QRect closedAt;
  {
    TestDialog d("frm_max", TfrmDefaultDialog::Position::Designed);
    Show(d);
    d.showMaximized();
    QCoreApplication::processEvents();
    closedAt = Placed(d);
    d.reject();
  }
  // The place it closed at, and no "max" state.
  EXPECT_EQ(home.Read("data/screen.ini"), QString("frm_max=%1|%2|%3|%4||\r\n")
                                              .arg(closedAt.x())
                                              .arg(closedAt.y())
                                              .arg(closedAt.width())
                                              .arg(closedAt.height())
                                              .toStdString());
  TestDialog again("frm_max", TfrmDefaultDialog::Position::Designed);
  again.setWindowState(Qt::WindowMaximized);
  Show(again);
  EXPECT_FALSE(again.isMaximized());
  again.reject();
}

TEST_F(DefaultDialogTest, FixedDialogKeepsItsDesignedSize) {
  home.Write("data/screen.ini", "frm_fixed=60|70|640|480||\r\n");
  TestDialog d("frm_fixed", TfrmDefaultDialog::Position::Designed);
  d.setSizeable(false);
  Show(d);
  EXPECT_EQ(Outer(d).topLeft(), QPoint(60, 70));
  EXPECT_EQ(d.size(), QSize(403, 265));
  d.reject();
}

// Ok is made before any field, yet keys typed as the dialog opens go into
// its first field; a field the descendant focused keeps the keys.
TEST_F(DefaultDialogTest, OpensWithItsFirstFieldTakingTheKeys) {
  for (const bool chosen : {false, true}) {
    TestDialog d("frm_fields", TfrmDefaultDialog::Position::Designed);
    auto* column = new QVBoxLayout(d.panelMain);
    column->addWidget(new QLabel("Name", d.panelMain));
    auto* hidden = new QLineEdit(d.panelMain);
    hidden->hide();
    auto* first = new QLineEdit(d.panelMain);
    auto* second = new QLineEdit(d.panelMain);
    for (QWidget* field : {static_cast<QWidget*>(hidden), static_cast<QWidget*>(first), static_cast<QWidget*>(second)})
      column->addWidget(field);
    if (chosen) second->setFocus();
    Show(d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    EXPECT_EQ((chosen ? second : first)->text().toStdString(), "typed") << chosen;
    d.reject();
  }
}

TEST_F(DefaultDialogTest, AnUnwritableStoreNeitherThrowsNorShowsAnything) {
  home.Write("data/screen.ini/inside", "");  // screen.ini is a folder
  TestDialog d("frm_test", TfrmDefaultDialog::Position::Designed);
  Show(d);
  EXPECT_NO_THROW(d.btn_Cancel->click());
  QCoreApplication::processEvents();
  EXPECT_EQ(d.closes, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

}  // namespace
}  // namespace vlm
