// The font panel, offscreen: what it reads, what it writes and when it
// reports a change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>

#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/panels/font_group.h"

namespace vlm::props {
namespace {

// Drives the font panel as an owner would: CSS goes in through LoadFromCss, the fields are
// checked, and GetCss writes the declarations back, in full or with the font shorthand. The second
// test sends focus events to one field and counts editExit, which depends on the CSS last
// reported, not on typing. It ends with a panel that folds and unfolds by what a load contains.
TEST(FontGroup, ReadsAndWritesTheFont) {
  testing::GuiApplication();
  TFontGroup panel;
  panel.SetIl(&DefaultPanelImages());
  panel.FontFamily->addItem("Arial");
  EXPECT_EQ(panel.title(), "FONT");
  EXPECT_EQ(panel.FontSize->count(), 17);

  panel.LoadFromCss(
      "font-family:Arial; font-size:14px; font-weight:600; color:#333333; letter-spacing:2px;"
      " line-height:1.5; text-align:center;");
  EXPECT_EQ(panel.FontFamily->currentIndex(), 0) << "the owner's item, in any case";
  EXPECT_EQ(panel.FontWeight->text(), "600");
  EXPECT_TRUE(panel.FontBold->isChecked());
  EXPECT_EQ(panel.LetterSpacing->currentText(), "2px");
  EXPECT_EQ(panel.LineHeight->currentText(), "150%");
  EXPECT_EQ(panel.TextAlign->currentText(), "center");
  // Values come back in the panel's own form: weight 600 is written as bold, and line-height 1.5
  // as 150%.
  EXPECT_EQ(panel.GetCss(false),
            "font-weight:bold;font-size:14px;line-height:150%;font-family:Arial;color:#333333;"
            "letter-spacing:2px;text-align:center;");
  // With the line height emptied, the shorthand carries weight, size and family, while the other
  // declarations stay separate.
  panel.LineHeight->setEditText("");
  EXPECT_EQ(panel.GetCss(true), "font: bold 14px Arial;color:#333333;letter-spacing:2px;text-align:center;");

  // A load replaces the whole state, so bold, spacing and family from the earlier CSS are gone.
  // Alpha is held in percent: 0.5 becomes 50 and is written as 0.50.
  panel.LoadFromCss("font-size:15px; color:rgba(255,0,0,0.5);");
  EXPECT_EQ(panel.FontSize->currentText(), "15px") << "a size outside the list stays as text";
  EXPECT_EQ(panel.FontAlpha, 50);
  EXPECT_FALSE(panel.FontBold->isChecked());
  EXPECT_EQ(panel.LetterSpacing->currentText(), "");
  EXPECT_EQ(panel.GetCss(false), "font-size:15px;color:rgba(255,0,0,0.50);");
  panel.ResetAlpha();
  EXPECT_EQ(panel.GetCss(false), "font-size:15px;color:#ff0000;");
}

TEST(FontGroup, FirstCheckAfterALoadReports) {
  QApplication& app = testing::GuiApplication();
  TFontGroup panel;
  QSignalSpy exits(&panel, &TSettingsGroup::editExit);
  panel.show();
  panel.activateWindow();
  panel.LoadFromCss("font-size:12px;");
  auto leave = [&](QWidget* w) {
    w->setFocus();
    app.processEvents();
    // Sent by hand, so the field sees a focus loss although no other widget takes the focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w, &out);
  };
  leave(panel.FontWeight);
  EXPECT_EQ(exits.count(), 1) << "a load leaves LastCss as it was";
  leave(panel.FontWeight);
  EXPECT_EQ(exits.count(), 1);
  panel.LoadFromCss("font-size:12px;");
  leave(panel.FontWeight);
  EXPECT_EQ(exits.count(), 1) << "the same CSS as reported last";

  panel.SetAutoHeight(true);
  // With auto height on, CSS without a font property folds the panel.
  panel.LoadFromCss("margin:0;");
  EXPECT_TRUE(panel.minimized());
  panel.LoadFromCss("font-style:italic;");
  EXPECT_FALSE(panel.minimized());
  EXPECT_TRUE(panel.FontItalic->isChecked());
  EXPECT_EQ(panel.height(), panel.RestoreHeight());
}

}  // namespace
}  // namespace vlm::props
