// The display, transform and transitions panels, offscreen: CSS loaded and
// written again, typing into the transform edits, and the hover row of the
// transitions panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/panels/display_group.h"
#include "properties/gui/panels/transform_group.h"
#include "properties/gui/panels/transitions_group.h"

namespace vlm::props {
namespace {

// Pairs the CSS given to a panel with the exact text expected back. An empty second part means
// that the panel writes nothing.
struct PanelCssRow {
  const char* in;
  const char* out;
};

TEST(DisplayPanel, LoadsAndWritesItsDeclarations) {
  testing::GuiApplication();
  TAdditionalGroup panel;
  EXPECT_EQ(panel.title(), "DISPLAY");
  // An opacity of 1 is the default and is left out, and overflow-x is not taken for overflow. Flex
  // is written twice with the prefixed value first: a browser that knows both uses the later one,
  // and an older one keeps the first.
  for (const PanelCssRow& r :
       {PanelCssRow{"overflow:hidden;display:flex;opacity:0.5",
                    "overflow:hidden;opacity:0.50;display: "
                    "-webkit-box;display:flex;"},
        PanelCssRow{"opacity:1;direction:rtl", "direction:rtl;"}, PanelCssRow{"overflow-x:hidden", ""},
        PanelCssRow{"display:inline-block", "display:inline-block;"}, PanelCssRow{"", ""}}) {
    // One panel takes all the rows in turn, so each load must also clear what the row before had
    // set. The empty row at the end checks just that.
    panel.LoadFromCss(r.in);
    EXPECT_EQ(panel.GetCss(), r.out) << r.in;
    EXPECT_EQ(panel.LastCss, r.out);
  }
  // The box counts in whole percent, so 0.05 becomes 5. The lists not mentioned in the CSS go back
  // to their first entry.
  panel.LoadFromCss("opacity:0.05");
  EXPECT_EQ(panel.opacity->value(), 5);
  EXPECT_EQ(panel.overflow->currentIndex(), 0);
  EXPECT_EQ(panel.direction->currentText(), "unspecified");

  QSignalSpy exits(&panel, &TSettingsGroup::editExit);
  // A value set in the box is reported without the focus leaving it, unlike the text edits of
  // other panels.
  panel.opacity->setValue(75);
  EXPECT_EQ(exits.count(), 1) << "the arrows report at once";
  EXPECT_EQ(panel.LastCss, "opacity:0.75;");
}

TEST(TransformPanel, LoadsEitherCopyAndWritesBoth) {
  testing::GuiApplication();
  TTransformGroup panel;
  // Either the plain or the prefixed declaration is enough to load the values, and both are
  // written back. A turn of 0 degrees changes nothing and a scale of "x" is no number, so neither
  // gives any CSS.
  for (const PanelCssRow& r :
       {PanelCssRow{"transform: rotate(45deg) scale(1.5);",
                    "transform: rotate(45deg) scale(1.5);-webkit-transform: "
                    "rotate(45deg) scale(1.5);"},
        PanelCssRow{"-webkit-transform: rotate(-30deg);",
                    "transform: rotate(-30deg);-webkit-transform: rotate(-30deg);"},
        PanelCssRow{"transform: scale(0.5)", "transform: scale(0.5);-webkit-transform: scale(0.5);"},
        PanelCssRow{"transform: rotate(0deg);", ""}, PanelCssRow{"transform: scale(x)", ""}, PanelCssRow{"", ""}}) {
    panel.LoadFromCss(r.in);
    EXPECT_EQ(panel.GetCss(), r.out) << r.in;
  }
  panel.LoadFromCss("transform: rotate(90deg) scale(2)");
  EXPECT_EQ(panel.RotateEdit->text(), "90");
  // The slider counts in tenths because it holds whole numbers only: a factor of 2 is 20, and 1.5
  // is 15.
  EXPECT_EQ(panel.ScaleBar->value(), 20);
  EXPECT_EQ(panel.ScaleEdit->text(), "2");
}

TEST(TransformPanel, TypedValuesMoveTheSlidersWithinTheirRange) {
  QApplication& app = testing::GuiApplication();
  TTransformGroup panel;
  panel.LoadFromCss("");
  panel.show();
  QSignalSpy exits(&panel, &TSettingsGroup::editExit);
  QSignalSpy changes(&panel, &TSettingsGroup::cssChange);
  panel.RotateEdit->setFocus();
  app.processEvents();
  panel.RotateEdit->clear();
  // Each key is handled by itself. The slider goes to 2, then to 20, and the last key makes 200,
  // which is out of range and leaves the slider where it was.
  QTest::keyClicks(panel.RotateEdit, "200");
  EXPECT_EQ(panel.RotateBar->value(), 20) << "20 was in range, 200 is not";
  panel.RotateEdit->clear();
  // The minus sign alone is not yet a number, and the edit has to let it stand until the digits
  // follow. The slider moving along must not rewrite the text being typed.
  QTest::keyClicks(panel.RotateEdit, "-90");
  EXPECT_EQ(panel.RotateBar->value(), -90);
  EXPECT_EQ(panel.RotateEdit->text(), "-90") << "the edit keeps what is typed";
  EXPECT_GT(changes.count(), 0);
  EXPECT_EQ(panel.LastCss, "transform: rotate(-90deg);-webkit-transform: rotate(-90deg);");

  panel.ScaleEdit->clear();
  QTest::keyClicks(panel.ScaleEdit, "1.5");
  EXPECT_EQ(panel.ScaleEdit->text(), "1.5");
  EXPECT_EQ(panel.ScaleBar->value(), 15);
  // In the other direction the slider does write the edit: position 5 is a factor of 0.5.
  panel.ScaleBar->setValue(5);
  EXPECT_EQ(panel.ScaleEdit->text(), "0.5") << "the slider shows its factor";
}

TEST(TransitionsPanel, WritesTheHoverValueOfItsProperty) {
  testing::GuiApplication();
  TTransitionsGroup panel;
  panel.SetPropertyEditor(true);
  // In this mode the value to reach on hover follows the delay as a last part, which is the
  // panel's own addition and not part of the CSS transition syntax. Its form depends on the
  // property: a plain number such as 50 for opacity, a colour for the colour properties and a
  // length in px for the width.
  for (const PanelCssRow& r :
       {PanelCssRow{"transition: opacity 2s ease 0s 50;", "transition: opacity 2s ease 0s 50;"},
        PanelCssRow{"transition: background-color 2s ease 0s #ff0000;",
                    "transition: background-color 2s ease 0s #ff0000;"},
        PanelCssRow{"transition: border-color 1s linear 0s rgba(0,0,255,0.5);",
                    "transition: border-color 1s linear 0s rgba(0,0,255,0.50);"},
        PanelCssRow{"transition: width 3s ease-in 1s 300px;", "transition: width 3s ease-in 1s 300px;"},
        PanelCssRow{"transition: height 0.5s;", ""}, PanelCssRow{"color:red", ""}}) {
    panel.LoadFromCss(r.in);
    EXPECT_EQ(panel.GetCss(), r.out) << r.in;
  }

  // This panel is not switched to the property editor, so it writes the transition with no hover
  // value.
  TTransitionsGroup plain;
  plain.LoadFromCss("transition: height 2s ease-in;");
  EXPECT_EQ(plain.GetCss(), "transition: height 2s ease-in;");
  EXPECT_EQ(plain.TransitionProperty->itemText(1), "height");
  // The first entry stands for no property. The duration and timing loaded before are still in the
  // panel, but they are not written without one.
  plain.TransitionProperty->setCurrentIndex(0);
  EXPECT_EQ(plain.GetCss(), "") << "no property, no transition";
}

TEST(TransitionsPanel, TheHoverRowFollowsTheProperty) {
  testing::GuiApplication();
  TTransitionsGroup panel;
  panel.SetPropertyEditor(true);
  panel.LoadFromCss("");
  // The height without the hover row, which the panel must return to once no property is chosen.
  const int closed = panel.height();
  QSignalSpy changes(&panel, &TSettingsGroup::cssChange);
  panel.TransitionProperty->setCurrentText("opacity");
  // Setting the text from code does not open the list, so its closing signal is sent by hand. The
  // panel swaps the hover controls on that signal, and one closing counts as one change.
  emit panel.TransitionProperty->closed();
  EXPECT_FALSE(panel.TargetOpacity->isHidden());
  EXPECT_TRUE(panel.TargetColor->isHidden());
  EXPECT_EQ(panel.TargetCaption->text(), "opacity");
  EXPECT_GT(panel.height(), closed);
  EXPECT_EQ(changes.count(), 1);

  // Going from one property to another must hide the control that no longer fits as well as show
  // the new one.
  panel.TransitionProperty->setCurrentText("border-color");
  emit panel.TransitionProperty->closed();
  EXPECT_FALSE(panel.TargetColor->isHidden());
  EXPECT_TRUE(panel.TargetOpacity->isHidden());

  panel.TransitionProperty->setCurrentIndex(0);
  // With no property there is nothing to reach on hover, so the whole row goes, its caption
  // included.
  emit panel.TransitionProperty->closed();
  EXPECT_TRUE(panel.TargetCaption->isHidden());
  EXPECT_EQ(panel.height(), closed);
}

}  // namespace
}  // namespace vlm::props
