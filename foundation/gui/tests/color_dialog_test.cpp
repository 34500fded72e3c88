/*
 * Tests the colour dialog, the PickColor functions that run it modally, and the edit box that
 * shows a colour. The fixture installs an in-memory project link, whose colors string is where the
 * dialog reads and stores its presets. Most tests build the dialog directly and drive its widgets;
 * for the modal functions, the answers are queued on a ModalResponder before the call, because the
 * call blocks until the dialog closes. TColor values hold blue in the high byte and red in the low
 * one, while hex text runs red, green, blue.
 */
#include "foundation/gui/colours/color_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "foundation/core/colours/qt_color.h"
#include "foundation/core/files/paths/open_project_link.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/hue_picker.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/swatch_palette.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/gui/text_fit.h"

namespace vlm {
namespace {

using testing::GuiApplication;
using testing::ModalResponder;

// Green sits in the middle byte, so it reads the same as a TColor and as hex text.
constexpr TColor kGreen = 0x00FF00;

// Each test gets a fresh fixture, so presets saved by one test are not seen by the next. The slot
// is declared after the project and so lets go of it first.
class ColorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { GuiApplication(); }
  InMemoryProjectLink project;
  ScopedPort<OpenProjectLink> installed{setOpenProjectLink, project};
};

std::tuple<int, int, int> Spins(const Tvlm_colordlg& d) {
  return {d.spin_red->value(), d.spin_green->value(), d.spin_blue->value()};
}

TEST_F(ColorDialogTest, PaletteHoldsTheBuiltInsThenTheProjectsPresets) {
  // An entry is opacity, colon, decimal TColor: "80:255" is red at 80. "junk" has no such form and
  // gives no swatch, which leaves 46 built-ins (0 to 45) and two presets, 48 in all.
  project.colors = "80:255|junk|100:16711680|";
  Tvlm_colordlg d;
  ASSERT_EQ(d.mbColorPalette1->count(), 48);
  EXPECT_EQ(d.mbColorPalette1->swatch(0).color, 0x000000u);
  EXPECT_EQ(d.mbColorPalette1->swatch(17).color, 0xFF0000u);  // "0000FF" is blue
  EXPECT_EQ(d.mbColorPalette1->swatch(45).color, 0xBFBFBFu);
  EXPECT_EQ(d.mbColorPalette1->swatch(45).name, "100");
  EXPECT_EQ(d.mbColorPalette1->swatch(46).color, 255u);
  EXPECT_EQ(d.mbColorPalette1->swatch(46).name, "80");
  // Every swatch row lies inside the dialog.
  EXPECT_LE(d.mbColorPalette1->y() + d.mbColorPalette1->height(), d.height());
}

// At the default font and at one and a half times its size, no caption of
// the colour dialog is wider than its widget ("Add Color To Presets").
TEST_F(ColorDialogTest, NoTextIsCutOffAtLargerFonts) {
  for (double scale : {1.0, 1.5}) {
    // Set before the dialog is made, so its widgets are laid out with the scaled font; the dialog
    // is also destroyed before the font is put back.
    testing::ScopedFontScale font(scale);
    Tvlm_colordlg d;
    d.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(testing::ClippedTexts(&d).isEmpty())
        << scale << ": " << testing::ClippedTexts(&d).join(", ").toStdString();
    d.reject();
  }
}

// Typed key by key: only a whole value ("#" and 3 or 6 hex digits) is
// applied, and OK is refused while the box holds anything else; the colour
// is then the last whole value typed on the way.
TEST_F(ColorDialogTest, HexBoxAppliesOnlyWholeValues) {
  const struct {
    const char* typed;
    bool valid;
    TColor color;
  } cases[] = {
      {"#336699", true, RGBToColor(0x33, 0x66, 0x99)},   {"336699", true, RGBToColor(0x33, 0x66, 0x99)},
      {"#abc", true, RGBToColor(0xAA, 0xBB, 0xCC)},      {"00ff00", true, kGreen},
      {"#33669", false, RGBToColor(0x33, 0x33, 0x66)},   {"zzzzzz", false, clWhite},
      {"#3366990", false, RGBToColor(0x33, 0x66, 0x99)},
  };
  // "#33669" passes "#336" on the way, which is whole and gives 33 33 66; the two digits after it
  // change nothing. "#3366990" passes "#336699" in the same way, and "zzzzzz" is never whole, so
  // the starting white stays.
  for (const auto& c : cases) {
    Tvlm_colordlg d;
    d.SelectColor("", clWhite, 100);
    d.ed_hex->clear();
    QTest::keyClicks(d.ed_hex, c.typed);
    int opacity = 0;
    EXPECT_EQ(d.ReadColor(opacity), c.color) << c.typed;
    EXPECT_EQ(d.btn_Ok->isEnabled(), c.valid) << c.typed;
    EXPECT_EQ(d.ed_hex->text(), c.typed);  // the box the user types in is left alone
  }
}

TEST_F(ColorDialogTest, TypedHexIsWhatPickColorGivesBack) {
  ModalResponder responder;
  responder.Then([](QWidget* dialog) {
    auto* d = static_cast<Tvlm_colordlg*>(dialog);
    d->ed_hex->selectAll();
    QTest::keyClicks(d->ed_hex, "#336699");
    QTest::keyClick(d->ed_hex, Qt::Key_Return);
  });
  int opacity = 100;
  EXPECT_EQ(PickColorWithPalette(clBlack, opacity), RGBToColor(0x33, 0x66, 0x99));

  // Both ways to confirm are tried on a bad value. The closing reject ends the modal call, which
  // then gives back the black it was called with.
  responder.Then([](QWidget* dialog) {
    auto* d = static_cast<Tvlm_colordlg*>(dialog);
    d->ed_hex->selectAll();
    QTest::keyClicks(d->ed_hex, "zzzzzz");
    QTest::keyClick(d->ed_hex, Qt::Key_Return);  // refused: the dialog stays open
    QTest::mouseClick(d->btn_Ok, Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    d->reject();
  });
  EXPECT_EQ(PickColorWithPalette(clBlack, opacity), clBlack);
}

TEST_F(ColorDialogTest, SpinsAndSwatchesSelectAndRefreshTheOtherFields) {
  Tvlm_colordlg d;
  d.SelectColor("", clBlack, 100);
  d.spin_blue->setValue(255);
  int opacity = 0;
  EXPECT_EQ(d.ReadColor(opacity), 0xFF0000u);
  EXPECT_EQ(d.ed_hex->text(), "0000FF");

  // Near the picker's top-left corner: no saturation, nearly full lightness.
  // The picker is ignored while the dialog is busy.
  d.busy = true;
  QTest::mouseClick(d.SLHColorPicker1, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(d.ReadColor(opacity), 0xFF0000u);
  d.busy = false;
  QTest::mouseClick(d.SLHColorPicker1, Qt::LeftButton, {}, QPoint(1, 1));
  const TColor picked = d.ReadColor(opacity);
  // Without saturation the three channels are equal, so red stands for all of them.
  EXPECT_EQ(Spins(d), std::make_tuple(RedOf(picked), RedOf(picked), RedOf(picked)));
  EXPECT_GE(RedOf(picked), 250);
  // arg() replaces each %1, so a red of 253 gives "fdfdfd", then "FDFDFD".
  EXPECT_EQ(d.ed_hex->text(), QString("%1%1%1").arg(RedOf(picked), 2, 16, QChar('0')).toUpper());

  // 65280 is 0x00FF00, green, at opacity 40. Being the first preset, it takes index 46, right
  // after the built-ins.
  project.colors = "40:65280|";
  Tvlm_colordlg withPreset;
  withPreset.mbColorPalette1->setSelectedIndex(46);
  // Sent by hand, so the test does not depend on setSelectedIndex to announce the change.
  emit withPreset.mbColorPalette1->SelColorChange();
  EXPECT_EQ(withPreset.ReadColor(opacity), kGreen);
  EXPECT_EQ(opacity, 40);
  EXPECT_EQ(withPreset.lab_opacity->text(), "Opacity: 40");
  EXPECT_EQ(withPreset.ed_hex->text(), "00FF00");
}

TEST_F(ColorDialogTest, PresetsAreAddedAndRemovedButBuiltInsStay) {
  Tvlm_colordlg d;
  d.SelectColor("", kGreen, 100);
  const int before = d.height();
  d.btn_saveAsPreset->click();
  EXPECT_EQ(project.colors, "100:65280|");
  for (int i = 0; i < 2; ++i) d.btn_saveAsPreset->click();  // 49 swatches: a fourth row
  // Equal presets are not merged: three clicks store three entries.
  EXPECT_EQ(project.colors, "100:65280|100:65280|100:65280|");
  EXPECT_GT(d.height(), before);

  d.mbColorPalette1->setSelectedIndex(0);
  // Emitting the signal refreshes the menu's actions without opening the menu on the screen.
  emit d.PopupMenu1->aboutToShow();
  EXPECT_FALSE(d.RemoveColor1->isEnabled());
  d.RemoveColor1->trigger();
  // Swatch 0 is a built-in, so the trigger removed nothing: 46 built-ins and 3 presets remain.
  EXPECT_EQ(d.mbColorPalette1->count(), 49);

  d.mbColorPalette1->setSelectedIndex(46);
  emit d.PopupMenu1->aboutToShow();
  EXPECT_TRUE(d.RemoveColor1->isEnabled());
  d.RemoveColor1->trigger();
  // The later presets move down after a removal, so index 46 again holds one; two removals leave
  // one of the three entries.
  d.mbColorPalette1->setSelectedIndex(46);
  d.RemoveColor1->trigger();
  EXPECT_EQ(project.colors, "100:65280|");
  EXPECT_EQ(d.height(), before);
}

TEST_F(ColorDialogTest, PickColorStartsFromTheBoxAndGivesBackWhatWasChosen) {
  QLineEdit box;
  box.setText("None");
  int opacity = 55;
  std::tuple<int, int, int> shown;
  ModalResponder responder;
  responder.Then([&](QWidget* d) {
    shown = Spins(*static_cast<Tvlm_colordlg*>(d));
    testing::ClickButton(d, "btn_Cancel");
  });
  // "None" in the box opens the dialog on white, and Cancel gives back clNone; the 0x123456 passed
  // in shows up in neither, and the opacity keeps its 55.
  EXPECT_EQ(PickColor(&box, 0x123456, opacity), clNone);
  EXPECT_EQ(shown, std::make_tuple(255, 255, 255));
  EXPECT_EQ(opacity, 55);

  SetColorEdit(&box, 0x0000FF, false);
  responder.Reject();
  EXPECT_EQ(PickColor(&box, -1, opacity), 0x0000FFu);

  // Both start at the opposite of what is expected, so the checks fail if the responder's step
  // never runs.
  bool sliderEnabled = true;
  int sliderShown = 0;
  responder.Then([&](QWidget* w) {
    auto* d = static_cast<Tvlm_colordlg*>(w);
    sliderEnabled = d->track_opacity->isEnabled();
    sliderShown = d->track_opacity->value();
    d->ed_hex->clear();
    QTest::keyClicks(d->ed_hex, "00FF00");
    testing::ClickButton(d, "Ok");
  });
  // An opacity of -1 disables the slider, which then stands at 100; OK writes that 100 back in
  // place of the -1.
  opacity = -1;
  EXPECT_EQ(PickColorWithPalette(clBlack, opacity), kGreen);
  EXPECT_FALSE(sliderEnabled);
  EXPECT_EQ(sliderShown, 100);
  EXPECT_EQ(opacity, 100);
  EXPECT_TRUE(responder.Done());
}

TEST(ColorEdit, BoxShowsTheColourAsBaseWithReadableText) {
  // This test has no fixture, so it makes the application itself before the first widget.
  GuiApplication();
  QLineEdit box;
  EXPECT_EQ(ColorEditColor(&box), clWindow);
  struct Case {
    TColor color;
    QString text;
    QColor textColor;
  } cases[] = {
      {0x0000FF, "FF0000", QColor(0, 0, 0)},       {0x33CC33, "33CC33", QColor(0, 0, 0)},
      {0x30221B, "1B2230", QColor(255, 255, 255)}, {0xE0E0E0, "E0E0E0", QColor(0, 0, 0)},
      {clNone, "none", QColor(255, 255, 255)},     {clWindowText, "none", QColor(255, 255, 255)},
  };
  // 0x30221B is blue 30, green 22, red 1B, so the box reads "1B2230", in white on so dark a base.
  // clNone and clWindowText both show "none", yet ColorEditColor tells them apart, so the text
  // alone does not carry the colour.
  for (const Case& c : cases) {
    SetColorEdit(&box, c.color, false);
    EXPECT_EQ(box.text(), c.text);
    EXPECT_EQ(box.palette().color(QPalette::Text), c.textColor) << c.text.toStdString();
    EXPECT_EQ(ColorEditColor(&box), c.color);
  }
  // A colour typed in is painted as the one set: its code stays readable.
  box.setText("33CC33");
  ShowTypedColour(&box);
  EXPECT_GE(
      ContrastRatio(FromQColor(box.palette().color(QPalette::Base)), FromQColor(box.palette().color(QPalette::Text))),
      4.5);
  SetColorEdit(&box, 0x0000FF, true);
  EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(GetColorEditValue(&box), "FF0000");
  box.setText("typed over");
  SetColorEdit(&box, 0x0000FF, false);  // same colour, not forced: left alone
  EXPECT_EQ(box.text(), "typed over");
  // Clearing leaves clNone with an empty value, not the word "none" that SetColorEdit writes for
  // that colour.
  ClearColorEdit(&box);
  EXPECT_EQ(ColorEditColor(&box), clNone);
  EXPECT_EQ(GetColorEditValue(&box), "");
}

}  // namespace
}  // namespace vlm
