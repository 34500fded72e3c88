// The fold panel as the mirror section of the project settings uses it, and
// its other corners and orientation.
#include "foundation/gui/controls/fold_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "foundation/gui/controls/fold_glyphs.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm {
namespace {

// Each test gets a fresh unfolded panel of 300 x 204 at (50, 20), with its button in the top right
// corner. The expected rectangles in the tests are worked out from these numbers, so a change here
// moves them all.
class FoldPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(500, 400);
    panel = new TFoldPanel(&host);
    panel->setGeometry(50, 20, 300, 204);
    panel->SetFoldPosition(TFoldPosition::fpRightTop);
    // A raised and a lowered bevel of width 1 take 2 pixels on each side, which is why the client
    // starts at (2, 2) and is 204 - 4 = 200 high.
    panel->SetBevelOuter(TBevelCut::bvRaised);
    panel->SetBevelInner(TBevelCut::bvLowered);
    panel->SetBevelWidth(1);
    panel->SetCaption("FTP ACCOUNT MIRRORS");
    // The four handlers write to one list, so a test can check the order of the calls as well as
    // their number.
    panel->BeforeCollaps = [this](TFoldPanel*) { events << "BeforeCollaps"; };
    panel->AfterCollaps = [this](TFoldPanel*) { events << "AfterCollaps"; };
    panel->BeforeExpand = [this](TFoldPanel*) { events << "BeforeExpand"; };
    panel->AfterExpand = [this](TFoldPanel*) { events << "AfterExpand"; };
    host.show();
  }
  // The button's place is read at the moment of the click, since its rectangle is 20 high unfolded
  // and 12 high folded.
  void ClickButton() { QTest::mouseClick(panel, Qt::LeftButton, {}, panel->ButtonRect().center()); }

  // Members are built in the order of their declaration, and a QWidget needs an existing
  // QApplication, so app must stay above host.
  QApplication& app = testing::GuiApplication();
  QWidget host;
  // Owned by host as its child, so it is not deleted here.
  TFoldPanel* panel = nullptr;
  QStringList events;
};

TEST_F(FoldPanelTest, ButtonFoldsToTheStripKeepingTopAndRightAndUnfoldsBack) {
  EXPECT_EQ(panel->ButtonRect(), QRect(277, 1, 22, 20));
  // The client leaves a column for the button: glyph, both bevels and 2 pixels.
  EXPECT_EQ(panel->Client()->geometry(), QRect(2, 2, 270, 200));

  ClickButton();
  EXPECT_EQ(panel->FoldStatus(), TFoldStatus::fsCollapsed);
  EXPECT_EQ(panel->geometry(), QRect(50, 20, 300, 16));
  EXPECT_FALSE(panel->Client()->isVisible());
  EXPECT_EQ(panel->ButtonRect(), QRect(277, 1, 22, 12));

  // The caption stands left of the button on the folded strip.
  const QImage folded = panel->grab().toImage();
  // The same folded panel is drawn again without a caption. Only the left 266 columns are
  // compared, clear of the button at 277, so a difference there comes from the caption.
  const QImage plain = [&] {
    panel->SetCaption("");
    return panel->grab().toImage();
  }();
  EXPECT_NE(folded.copy(0, 0, 266, 16), plain.copy(0, 0, 266, 16));

  ClickButton();
  EXPECT_EQ(panel->geometry(), QRect(50, 20, 300, 204));
  EXPECT_TRUE(panel->Client()->isVisible());
  EXPECT_EQ(events, QStringList({"BeforeCollaps", "AfterCollaps", "BeforeExpand", "AfterExpand"}));
}

TEST_F(FoldPanelTest, ClicksThatDoNotFold) {
  std::vector<TFoldStatus> asked;
  // The handler is told the state before the click, here fsExpanded, and refuses the fold through
  // doFold.
  panel->OnFoldClick = [&](TFoldPanel*, TFoldStatus status, bool& doFold) {
    asked.push_back(status);
    doFold = false;
  };
  ClickButton();
  EXPECT_EQ(asked, std::vector<TFoldStatus>{TFoldStatus::fsExpanded});
  panel->OnFoldClick = nullptr;

  // A click counts only when press and release both hit the button: first the release misses it,
  // then the press.
  QTest::mousePress(panel, Qt::LeftButton, {}, panel->ButtonRect().center());
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->ButtonRect().center());

  // With folding off, both the call and the click are ignored, and the client fills the whole
  // inner rectangle because no column is kept for the button.
  panel->SetFolding(false);
  panel->SetFoldStatus(TFoldStatus::fsCollapsed);
  ClickButton();
  EXPECT_EQ(panel->FoldStatus(), TFoldStatus::fsExpanded);
  EXPECT_EQ(panel->height(), 204);
  EXPECT_EQ(panel->Client()->geometry(), panel->InnerRect());
  // Covers the refused click too: the Before handlers do not run for a fold that is then called
  // off.
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(FoldPanelTest, FoldedSizeIsLockedAlongTheAxisOnly) {
  panel->SetFoldStatus(TFoldStatus::fsCollapsed);
  // While folded the new width 250 is taken but the height 300 is not, and unfolding brings back
  // 204 rather than 300.
  panel->resize(250, 300);
  EXPECT_EQ(panel->size(), QSize(250, 16));
  panel->SetFoldStatus(TFoldStatus::fsExpanded);
  EXPECT_EQ(panel->size(), QSize(250, 204));
  panel->resize(250, 180);  // unfolded, a new height is the new unfolded size
  panel->SetFoldStatus(TFoldStatus::fsCollapsed);
  panel->SetFoldStatus(TFoldStatus::fsExpanded);
  EXPECT_EQ(panel->height(), 180);
}

TEST_F(FoldPanelTest, OtherCornersAndTheHorizontalAxisKeepTheButtonsEdges) {
  struct Row {
    TFoldOrientation orientation;
    TFoldPosition position;
    QRect folded;
  };
  // The edge at the button stays put. For the bottom corners the strip starts at 20 + 204 - 16 =
  // 208, and for the right one the folded column starts at 50 + 300 - 26 = 324.
  const Row rows[] = {
      {TFoldOrientation::foVertical, TFoldPosition::fpLeftTop, QRect(50, 20, 300, 16)},
      {TFoldOrientation::foVertical, TFoldPosition::fpRightBottom, QRect(50, 208, 300, 16)},
      {TFoldOrientation::foVertical, TFoldPosition::fpLeftBottom, QRect(50, 208, 300, 16)},
      {TFoldOrientation::foHorizontal, TFoldPosition::fpLeftTop, QRect(50, 20, 26, 204)},
      {TFoldOrientation::foHorizontal, TFoldPosition::fpRightTop, QRect(324, 20, 26, 204)},
  };
  // Every row ends unfolded at the starting geometry, so the next row's numbers do not depend on
  // the one before.
  for (const Row& r : rows) {
    panel->SetOrientation(r.orientation);
    panel->SetFoldPosition(r.position);
    panel->SetFoldStatus(TFoldStatus::fsCollapsed);
    EXPECT_EQ(panel->geometry(), r.folded) << static_cast<int>(r.position);
    panel->SetFoldStatus(TFoldStatus::fsExpanded);
    EXPECT_EQ(panel->geometry(), QRect(50, 20, 300, 204)) << static_cast<int>(r.position);
  }
  // Horizontal: the strip runs along the top, so the client starts below it.
  EXPECT_EQ(panel->Client()->geometry().top(), 2 + 12 + 2 + 2);
}

TEST_F(FoldPanelTest, HoverShowsTheTwinUntilTheMouseLeaves) {
  // Copies of a QPixmap share their cache key, so equal keys mean the very same picture and not
  // just a similar one.
  EXPECT_EQ(panel->ShownGlyph().cacheKey(), FoldGlyph("COLLAPS_V").cacheKey());
  QTest::mouseMove(panel, panel->ButtonRect().center());
  EXPECT_EQ(panel->ShownGlyph().cacheKey(), FoldGlyph("EXPAND_H").cacheKey());
  // The panel sees no move once the mouse is over another widget; the shared
  // timer finds it there and brings the normal picture back.
  QTest::mouseMove(&host, QPoint(5, 5));
  // The wait keeps the event loop running, without which the timer could not fire.
  EXPECT_TRUE(QTest::qWaitFor([&] { return panel->ShownGlyph().cacheKey() == FoldGlyph("COLLAPS_V").cacheKey(); }));

  // A picture set from outside replaces the built-in one, and a null pixmap brings the built-in
  // one back.
  panel->SetGlyphCollaps(QPixmap(30, 30));
  EXPECT_EQ(panel->ShownGlyph().width(), 30);
  panel->SetGlyphCollaps(QPixmap());
  EXPECT_EQ(panel->ShownGlyph().cacheKey(), FoldGlyph("COLLAPS_V").cacheKey());
}

}  // namespace
}  // namespace vlm
