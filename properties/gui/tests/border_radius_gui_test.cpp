// The border-radius panel and its shape menu, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/panels/border_radius_group.h"

namespace vlm::props {
namespace {

TEST(BorderRadiusGroup, ShapesFillTheEditsAndAreReported) {
  testing::GuiApplication();
  TBorderRadiusGroup panel;
  // A new panel shows one row, so this height is the baseline for checking later that the panel
  // grows and shrinks back.
  const int oneRow = panel.height();
  QSignalSpy exits(&panel, &TSettingsGroup::editExit);
  EXPECT_EQ(panel.title(), "BORDER RADIUS");
  panel.ChooseShape(kAllCorners);
  EXPECT_EQ(panel.GetCss(), "border-radius: 10px;");
  EXPECT_EQ(exits.count(), 1);

  // Loading empty CSS clears the four corners written by the shape before. Only the 8 is then in
  // the edits, and the shape spreads that value over its corners instead of the 10px it starts
  // from when nothing is set.
  panel.LoadFromCss("");
  panel.BorderRadius->setText("8");
  panel.ChooseShape(kTopCorners);
  EXPECT_EQ(panel.GetCss(), "border-radius: 8px 8px 0px 0px;");

  panel.LoadFromCss("");
  // With the edits empty the ellipse brings its own 40 by 10, and its second radius needs the edit
  // on the extra row.
  panel.ChooseShape(kElliptical);
  EXPECT_EQ(panel.GetCss(), "border-radius: 40px / 10px;");
  EXPECT_FALSE(panel.BorderRadiusV->isHidden());
  EXPECT_GT(panel.height(), oneRow);

  panel.ChooseShape(kNoRadius);
  EXPECT_EQ(panel.GetCss(), "");
  EXPECT_EQ(panel.BorderRadiusTL->text() + panel.BorderRadiusV->text(), "");
  // Four shapes were chosen and four reports came, so the two loads in between added none.
  EXPECT_EQ(exits.count(), 4) << "even an empty result is reported";
  EXPECT_TRUE(panel.BorderRadiusV->isHidden()) << "back to one row";
  EXPECT_EQ(panel.height(), oneRow);
}

TEST(BorderRadiusGroup, MarksTheCurrentShape) {
  testing::GuiApplication();
  TBorderRadiusGroup panel;
  panel.LoadFromCss("border-radius: 0px 6px 0px 6px;");
  // The mark is worked out from the loaded corners: 0, 6, 0, 6 fits one menu item and no other may
  // be checked.
  panel.MarkShape();
  QStringList checked;
  for (QAction *item : panel.ShapeMenu->actions())
    if (item->isChecked()) checked << item->text();
  EXPECT_EQ(checked, QStringList{"Diagonal Corners 1"});
  panel.BorderRadiusTL->clear();
  // Sent as key presses so that the edit can refuse them one by one: "4" passes and "a" is
  // dropped.
  QTest::keyClicks(panel.BorderRadiusTL, "4a");
  EXPECT_EQ(panel.BorderRadiusTL->text(), "4") << "length keys only";
}

}  // namespace
}  // namespace vlm::props
