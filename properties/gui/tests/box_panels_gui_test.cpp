// The panel base's folding and change reports, and the margin and padding
// panels, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/box_sides_group.h"

namespace vlm::props {
namespace {

TEST(SettingsGroup, FoldsToItsCaptionAndOpensOnLoad) {
  testing::GuiApplication();
  TMarginGroup panel;
  panel.SetIl(&DefaultPanelImages());
  EXPECT_EQ(panel.title(), "MARGINS");
  const int open = panel.height();
  EXPECT_EQ(panel.RestoreHeight(), open);
  EXPECT_GT(open, panel.FoldedHeight());
  // The labels are checked with isVisible, which is true only inside a shown window, so the panel
  // has to be on screen before the folding is tested.
  panel.show();
  panel.CaptionButton->click();
  EXPECT_TRUE(panel.minimized());
  EXPECT_EQ(panel.height(), panel.FoldedHeight());
  for (QLabel* label : panel.findChildren<QLabel*>()) EXPECT_FALSE(label->isVisible());
  // The second fold must not take the current, already folded height as the one to restore, or the
  // panel could never open again to its full size.
  panel.Minimize();
  EXPECT_EQ(panel.RestoreHeight(), open) << "folding a folded panel keeps its restore height";

  // A folded panel opens only for CSS it can show. The colour is not a margin and leaves it
  // folded, while the margin after it opens it to the old height.
  panel.LoadFromCss("color: red;");
  EXPECT_TRUE(panel.minimized()) << "nothing of its own found";
  panel.LoadFromCss("margin: 4px;");
  EXPECT_FALSE(panel.minimized());
  EXPECT_EQ(panel.height(), open);
  for (QLabel* label : panel.findChildren<QLabel*>()) EXPECT_TRUE(label->isVisible());

  panel.LoadFromCss("color: red;");
  EXPECT_EQ(panel.height(), open) << "an open panel stays open";
  // The same CSS now has another effect: automatic height lets a load fold an open panel when it
  // finds nothing for it.
  panel.SetAutoHeight(true);
  panel.LoadFromCss("color: red;");
  EXPECT_TRUE(panel.minimized());
}

TEST(BoxSidesGroup, ReadsAndWritesSides) {
  testing::GuiApplication();
  TMarginGroup margin;
  // The final semicolon may be missing. The two values go to the top and right edits just as they
  // stand, without being copied to the bottom and left ones, so the panel writes the same two
  // values back.
  margin.LoadFromCss("margin: 5px 10px");
  EXPECT_EQ(margin.marginT()->text(), "5px");
  EXPECT_EQ(margin.marginR()->text(), "10px");
  EXPECT_EQ(margin.marginB()->text(), "");
  EXPECT_EQ(margin.GetCss(), "margin: 5px 10px;");
  EXPECT_EQ(margin.LastCss, "margin: 5px 10px;");

  struct Row {
    const char* all;
    const char* top;
    const char* right;
    std::string css;
  };
  // A bare number gets "px". When one side is set, the sides left empty take the value for all: 10
  // with a top of 5 gives 5, 10, 10, 10. Without a value for all they become 0px, and with no
  // value anywhere nothing is written.
  for (const Row& r : {Row{"10", "", "", "margin:10px;"}, Row{"", "5", "", "margin: 5px 0px 0px 0px;"},
                       Row{"10", "5", "", "margin: 5px 10px 10px 10px;"}, Row{"", "", "", ""}}) {
    margin.LoadFromCss("");
    margin.margin()->setText(r.all);
    margin.marginT()->setText(r.top);
    margin.marginR()->setText(r.right);
    EXPECT_EQ(margin.GetCss(), r.css) << r.all << "/" << r.top;
  }

  TpaddingGroup padding;
  EXPECT_EQ(padding.title(), "PADDING");
  // A zero is a value and not an empty edit: it is written as 0px, and it fills the other three
  // sides once the top has its own 5.
  padding.LoadFromCss("padding:0");
  EXPECT_EQ(padding.GetCss(), "padding:0px;");
  padding.paddingT()->setText("5");
  EXPECT_EQ(padding.GetCss(), "padding: 5px 0px 0px 0px;");

  margin.LoadFromCss("margin-top:3px; margin-right:3px; margin-bottom:3px; margin-left:3px;");
  // Four equal sides move into the one edit for all, and the side edits are emptied so that the
  // value is not held twice.
  margin.JoinSides();
  EXPECT_EQ(margin.margin()->text(), "3px");
  EXPECT_EQ(margin.marginT()->text(), "");
  margin.margin()->setText("2");
  margin.marginT()->setText("5");
  // Splitting fills only the empty sides. The top keeps its own 5, and the left takes the 2 that
  // stood for all sides.
  margin.SplitSides();
  EXPECT_EQ(margin.marginT()->text(), "5");
  EXPECT_EQ(margin.marginL()->text(), "2");
}

TEST(BoxSidesGroup, PaddingEditsTakeLengthKeysOnly) {
  testing::GuiApplication();
  TpaddingGroup padding;
  TMarginGroup margin;
  // The filter looks at each key and not at the finished text. The letters "a" and "Z" are
  // dropped, while digits, "p", "x" and "%" pass, which is why "10px%" can stand although it is no
  // valid length.
  QTest::keyClicks(padding.paddingT(), "1a0pxZ%");
  EXPECT_EQ(padding.paddingT()->text(), "10px%");
  QTest::keyClicks(margin.marginT(), "auto");
  EXPECT_EQ(margin.marginT()->text(), "auto") << "margin edits take any key";
}

TEST(SettingsGroup, ReportsAnEditOnlyWhenTheCssChanged) {
  QApplication& app = testing::GuiApplication();
  TMarginGroup panel;
  QLineEdit other;
  QSignalSpy exits(&panel, &TSettingsGroup::editExit);
  QSignalSpy changes(&panel, &TSettingsGroup::cssChange);
  panel.LoadFromCss("margin: 5px;");
  panel.show();
  panel.activateWindow();
  // Gives the edit the focus and then sends it a focus-out event directly, so leaving it can be
  // tested without relying on the offscreen window system to move the focus.
  auto leave = [&](QLineEdit* edit) {
    edit->setFocus();
    app.processEvents();
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
  };
  leave(panel.margin());
  EXPECT_EQ(exits.count(), 0) << "left unchanged";
  // The text changes twice, but on leaving the panel compares the CSS it would write now with
  // LastCss, and both are the same again.
  panel.margin()->setText("7");
  panel.margin()->setText("5px");
  leave(panel.margin());
  EXPECT_EQ(exits.count(), 0) << "changed and changed back";
  panel.margin()->setText("8");
  leave(panel.margin());
  EXPECT_EQ(exits.count(), 1);
  EXPECT_EQ(panel.LastCss, "margin:8px;");
  // The report before moved LastCss on to 8px, so leaving the edit once more finds no difference
  // and stays silent.
  leave(panel.margin());
  EXPECT_EQ(exits.count(), 1);
  QTest::mouseClick(panel.marginT(), Qt::LeftButton);
  EXPECT_GE(changes.count(), 1) << "a press in an edit starts a change";
}

// A typed colour stands as typed: a leading "#" drops out, six hex digits
// colour the swatch without the text changing under the caret, anything else
// records no colour of its own.
TEST(SettingsGroup, AColourEditTakesOnlyCompleteColours) {
  QApplication& app = testing::GuiApplication();
  TBackgroundGroup panel;
  QSignalSpy changes(&panel, &TSettingsGroup::cssChange);
  panel.show();
  panel.activateWindow();
  panel.BgColor->setFocus();
  app.processEvents();
  // The rest is about typing into a focused edit, so the test stops here if the offscreen window
  // did not get the focus.
  ASSERT_TRUE(panel.BgColor->hasFocus());
  panel.BgColor->clear();
  // Drops whatever was counted while the edit was being set up, so the counts below come from
  // typing alone.
  changes.clear();
  QTest::keyClicks(panel.BgColor, "ff00");
  EXPECT_EQ(changes.count(), 0);
  QTest::keyClicks(panel.BgColor, "00");
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(ColorEditColor(panel.BgColor), RGBToColor(255, 0, 0));

  // The shown text keeps its case while the CSS is written in lower case. Five digits or letters
  // beyond F stay in the edit as typed but give no CSS.
  const struct {
    const char* typed;
    const char* shown;
    const char* css;
  } cases[] = {
      {"#FFCC88", "FFCC88", "background: #ffcc88;"},
      {"ABCDEF", "ABCDEF", "background: #abcdef;"},
      {"abcdef", "abcdef", "background: #abcdef;"},
      {"FFCC8", "FFCC8", ""},
      {"GGHHII", "GGHHII", ""},
  };
  for (const auto& c : cases) {
    // Forgets the colour recorded by the row before. Emptying the text alone might leave it
    // behind, and an incomplete entry would then seem to write a colour.
    ClearColorEdit(panel.BgColor);
    panel.BgColor->clear();
    QTest::keyClicks(panel.BgColor, c.typed);
    EXPECT_EQ(panel.BgColor->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(panel.BgColor->cursorPosition(), panel.BgColor->text().size()) << c.typed;
    EXPECT_EQ(panel.GetCss(), c.css) << c.typed;
  }
}

}  // namespace
}  // namespace vlm::props
