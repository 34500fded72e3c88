// The border and shadow panels, offscreen: what they read, what they write
// and how typing in them changes the other controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/shadow_groups.h"

namespace vlm::props {
namespace {

// Shows and activates the window before asking for focus, because a widget in a hidden or inactive
// window does not get keyboard focus. Running the event loop once delivers the pending focus
// events before the caller starts typing.
void Focus(QApplication& app, QWidget* w) {
  w->window()->show();
  w->window()->activateWindow();
  w->setFocus();
  app.processEvents();
}

TEST(BorderGroup, LoadsSidesOrOneBorderForAll) {
  testing::GuiApplication();
  TBorderGroup panel;
  panel.SetIl(&DefaultPanelImages());
  EXPECT_EQ(panel.title(), "BORDER");
  // Taken before any load, while the panel shows just the row for all sides. The later height
  // checks compare with this value.
  const int allSides = panel.height();
  EXPECT_EQ(panel.BorderStyleT->itemText(0), "solid");
  EXPECT_EQ(panel.BorderStyleT->count(), 7);

  // A single side cannot be shown by the all-sides row, so the load clears All, opens the side
  // rows and checks the left side alone.
  panel.LoadFromCss("border-left: 1px dotted #000000;");
  EXPECT_FALSE(panel.BorderAll->isChecked());
  EXPECT_TRUE(panel.BorderSideL->isChecked());
  EXPECT_FALSE(panel.BorderSideT->isChecked());
  EXPECT_FALSE(panel.BorderSideL->isHidden());
  EXPECT_EQ(panel.BorderStyleL->currentText(), "dotted");
  EXPECT_GT(panel.height(), 2 * allSides);
  // The height to restore follows the taller layout. A panel folded now would open again to its
  // side rows.
  EXPECT_EQ(panel.RestoreHeight(), panel.height());
  EXPECT_EQ(panel.GetCss(false), "border-left: 1px dotted #000000;");

  // The shorthand reverses the load above: All is checked again, the side rows go and the panel
  // returns to its first height.
  panel.LoadFromCss("border: 1px solid #CCCCCC;");
  EXPECT_TRUE(panel.BorderAll->isChecked());
  EXPECT_TRUE(panel.BorderSideL->isHidden());
  EXPECT_FALSE(panel.BorderSideL->isChecked()) << "hiding the sides clears their checks";
  EXPECT_EQ(panel.height(), allSides);
  EXPECT_EQ(panel.BorderColor->text(), "cccccc") << "colour edits show lower case";
  EXPECT_EQ(panel.GetCss(false), "border: 1px solid #cccccc;");
  // The argument picks the order of the parts. With true the colour comes first and the width
  // last, with false the width leads, and LastCss holds the second form.
  EXPECT_EQ(panel.GetCss(true), "border: #cccccc solid 1px;");
  EXPECT_EQ(panel.LastCss, "border: 1px solid #cccccc;");

  // The alpha is kept apart from the colour as a percentage: 0.5 loads as 50 and is written back
  // with two decimals as 0.50. After the reset the colour counts as opaque and is written as plain
  // hex digits.
  panel.LoadFromCss("border: 2px solid rgba(255,0,0,0.5);");
  EXPECT_EQ(panel.AlphaAll, 50);
  EXPECT_EQ(panel.GetCss(), "border: 2px solid rgba(255,0,0,0.50);");
  panel.ResetAlpha();
  EXPECT_EQ(panel.GetCss(), "border: 2px solid #ff0000;");
}

TEST(BorderGroup, FoldsByItsHeight) {
  testing::GuiApplication();
  TBorderGroup panel;
  const int allSides = panel.height();
  panel.Minimize();
  // A load that finds a border opens a folded panel, and since this one names a side, it opens
  // further than the height it had before folding.
  panel.LoadFromCss("border-top: 1px solid #000000;");
  EXPECT_FALSE(panel.minimized());
  EXPECT_GT(panel.height(), 2 * allSides) << "opens to the side rows";
  panel.SetAutoHeight(true);
  // With automatic height on, a load without any border folds the panel. The height to restore
  // still drops to the single row, because empty CSS also puts the panel back to one border for
  // all sides.
  panel.LoadFromCss("");
  EXPECT_EQ(panel.height(), panel.FoldedHeight());
  EXPECT_EQ(panel.RestoreHeight(), allSides) << "no sides: opens to the all-sides row";
}

TEST(BorderGroup, TypingWidthsAndTheAllCheck) {
  QApplication& app = testing::GuiApplication();
  TBorderGroup panel;
  panel.SetIl(&DefaultPanelImages());
  panel.LoadFromCss("");
  panel.show();
  // The click lands 6 pixels from the left edge at half height, on the check box itself. A real
  // click is used so that the panel reacts as it does to a user.
  QTest::mouseClick(panel.BorderAll, Qt::LeftButton, {}, QPoint(6, panel.BorderAll->height() / 2));
  EXPECT_FALSE(panel.BorderAll->isChecked());
  EXPECT_FALSE(panel.BorderSizeT->isHidden()) << "clearing All shows the side rows";

  Focus(app, panel.BorderSizeT);
  // Typing a width is enough to switch the side on, and since no style was chosen yet, it also
  // fills in "solid".
  QTest::keyClicks(panel.BorderSizeT, "3");
  EXPECT_TRUE(panel.BorderSideT->isChecked());
  EXPECT_EQ(panel.BorderStyleT->currentText(), "solid");
  // The edit now holds "3px", which must still count as a width above zero.
  QTest::keyClicks(panel.BorderSizeT, "px");
  EXPECT_TRUE(panel.BorderSideT->isChecked()) << "a unit keeps the side on";
  panel.BorderSizeT->clear();
  // A width of 0 means no border, so typing it takes the side's check away again.
  QTest::keyClicks(panel.BorderSizeT, "0");
  EXPECT_FALSE(panel.BorderSideT->isChecked());

  Focus(app, panel.BorderSizeR);
  // The style is picked before the width is typed. Filling in "solid" is meant for an empty style
  // and must not replace this choice.
  panel.BorderStyleR->setCurrentIndex(2);
  QTest::keyClicks(panel.BorderSizeR, "2");
  EXPECT_EQ(panel.BorderStyleR->currentText(), "dotted") << "a chosen style stays";
  // The top side was switched off by its 0, so the right side alone is written. It has no colour,
  // which comes out as "transparent".
  EXPECT_EQ(panel.GetCss(), "border-right: 2px dotted transparent;");

  panel.BorderSideR->setChecked(false);
  // With the last side unchecked there is nothing left to show side by side, so the panel goes
  // back to All and hides the side rows.
  panel.UpdateAllSidesCheck();
  EXPECT_TRUE(panel.BorderAll->isChecked());
  EXPECT_TRUE(panel.BorderSizeR->isHidden());
}

TEST(BorderGroup, ReportsAColourTypedWhole) {
  QApplication& app = testing::GuiApplication();
  TBorderGroup panel;
  panel.LoadFromCss("border: 2px solid #000000;");
  QSignalSpy exits(&panel, &TSettingsGroup::editExit);
  int ups = 0;
  QObject::connect(&panel, &TSettingsGroup::editMouseUp, [&](QLineEdit* edit, QMouseEvent*) {
    EXPECT_EQ(edit, panel.BorderColor);
    ++ups;
  });
  Focus(app, panel.BorderColor);
  panel.BorderColor->clear();
  // Four digits are not a whole colour yet and must not be reported. The sixth digit completes it
  // and reports at once, without the edit losing focus, and the text is then shown in lower case.
  QTest::keyClicks(panel.BorderColor, "FF00");
  EXPECT_EQ(exits.count(), 0);
  QTest::keyClicks(panel.BorderColor, "00");
  EXPECT_EQ(exits.count(), 1);
  EXPECT_EQ(panel.BorderColor->text(), "ff0000");
  EXPECT_EQ(panel.LastCss, "border: 2px solid #ff0000;");
  QTest::mouseClick(panel.BorderColor, Qt::LeftButton);
  EXPECT_EQ(ups, 1);
}

TEST(ShadowGroups, WriteWhatTheEditsHold) {
  testing::GuiApplication();
  TBoxShadowGroup box;
  EXPECT_EQ(box.title(), "BOX SHADOW");
  EXPECT_EQ(box.height(), box.RestoreHeight());
  struct Case {
    const char* hor;
    const char* blur;
    const char* spread;
    const char* colour;
    int alpha;
    bool inset;
    const char* css;
  };
  // The rows cover the parts that may be left out. An alpha of 50 turns the colour into rgba with
  // 0.50. A spread without a blur needs "0px" in the blur's place, since CSS reads the third
  // length as the blur. The colour "none" is omitted, and a missing horizontal offset leaves no
  // shadow at all.
  for (const Case& c : {Case{"2", "5", "", "000000", 100, false, "box-shadow: 2px 2px 5px #000000;"},
                        Case{"2", "5", "", "000000", 50, true, "box-shadow: 2px 2px 5px rgba(0,0,0,0.50) inset;"},
                        Case{"2", "", "4", "000000", 100, false, "box-shadow: 2px 2px 0px 4px #000000;"},
                        Case{"2", "", "", "none", 100, true, "box-shadow: 2px 2px inset;"},
                        Case{"", "5", "", "000000", 100, false, ""}}) {
    // The same panel serves all the rows, so it is emptied first and no value of the row before
    // can slip into the result.
    box.LoadFromCss("");
    box.BoxShadowHor()->setText(c.hor);
    box.BoxShadowVer()->setText("2");
    box.BoxShadowBlur()->setText(c.blur);
    box.BoxShadowSpread()->setText(c.spread);
    SetColorEdit(box.BoxShadowColor(), HtmlToColor(c.colour), true);
    box.ShadowAlpha = c.alpha;
    box.BoxShadowInset()->setChecked(c.inset);
    EXPECT_EQ(box.GetCss(), c.css) << c.css;
  }

  TTextShadowGroup text;
  EXPECT_EQ(text.title(), "TEXT SHADOW (not supported by IE)");
  text.TextShadowHor()->setText("1");
  text.TextShadowVer()->setText("1");
  SetColorEdit(text.TextShadowColor(), HtmlToColor("ffffff"), true);
  EXPECT_EQ(text.GetCss(), "text-shadow: 1px 1px #ffffff;");
  // Changing the alpha alone changes the written colour: 25 gives 0.25, with the digits ffffff
  // split into 255,255,255.
  text.ShadowAlpha = 25;
  EXPECT_EQ(text.GetCss(), "text-shadow: 1px 1px rgba(255,255,255,0.25);");
}

TEST(ShadowGroups, LoadAndReport) {
  QApplication& app = testing::GuiApplication();
  TBoxShadowGroup box;
  // The four lengths are read by position: two offsets, then blur, then spread. The colour goes to
  // its edit as hex digits while its alpha goes to ShadowAlpha as 50.
  box.LoadFromCss("box-shadow: 2px 3px 5px 1px rgba(0,0,255,0.5) inset;");
  EXPECT_EQ(box.BoxShadowHor()->text(), "2");
  EXPECT_EQ(box.BoxShadowSpread()->text(), "1");
  EXPECT_TRUE(box.BoxShadowInset()->isChecked());
  EXPECT_EQ(box.ShadowAlpha, 50);
  EXPECT_EQ(box.BoxShadowColor()->text(), "0000ff");
  EXPECT_EQ(box.LastCss, "box-shadow: 2px 3px 5px 1px rgba(0,0,255,0.50) inset;");

  QSignalSpy exits(&box, &TSettingsGroup::editExit);
  Focus(app, box.BoxShadowHor());
  box.BoxShadowHor()->clear();
  // Moving the focus to the other edit makes the first one lose it, and leaving an edit is what
  // makes the panel compare its CSS and report.
  Focus(app, box.BoxShadowVer());
  EXPECT_EQ(exits.count(), 1) << "an empty offset empties the CSS, which is a change";
  EXPECT_EQ(box.LastCss, "");

  box.SetAutoHeight(true);
  // CSS without a shadow resets the colour to "none", and with automatic height on it also folds
  // the panel that was open until now.
  box.LoadFromCss("color: red;");
  EXPECT_EQ(box.BoxShadowColor()->text(), "none");
  EXPECT_TRUE(box.minimized());

  TTextShadowGroup text;
  text.LoadFromCss("text-shadow: 1px 2px 3px #FFCC00;");
  EXPECT_EQ(text.TextShadowBlur()->text(), "3");
  EXPECT_EQ(text.TextShadowColor()->text(), "ffcc00");
  EXPECT_EQ(text.GetCss(), "text-shadow: 1px 2px 3px #ffcc00;");
}

}  // namespace
}  // namespace vlm::props
