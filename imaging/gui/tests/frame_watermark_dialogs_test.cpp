// The frame and watermark dialogs as the images wizard runs them: presets
// saved and chosen again, "[last used]", OK and Cancel, and the previews.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "foundation/core/settings/presets.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/factory/picture_frame_dialog.h"
#include "imaging/gui/factory/watermark_dialog.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// A program folder for presets, a project folder, and the name the next
// "Save As Preset" is given.
class DialogBench : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the program folder is already home when the
  // presets folder is written and the settings are loaded.
  DialogBench() {
    testing::GuiApplication();
    home.Write("presets/.keep", "");
    // The lambda reads presetName when it is called, so a test can change the name between two
    // saves.
    SetPresetDialogs({{}, [this](const std::string&, const std::string&) { return presetName; }});
    settings.LoadFromText("");
  }
  // The installed lambda holds this fixture's address, so it must be taken out before the fixture
  // goes.
  ~DialogBench() override { SetPresetDialogs({}); }

  // findText gives -1 for a missing entry, which is why a saved preset is checked with >= 0 before
  // it is chosen.
  int Entry(QComboBox* combo, const char* text) { return combo->findText(text); }

  // Declared before programFolder, whose initializer takes home's path; members are destroyed in
  // reverse order, so the folder also outlasts its use there.
  testing::TempFolder home;
  testing::ScopedProgramFolder programFolder{home.path()};
  testing::TempFolder project;
  std::string presetName = "Wide red";
  TIFIni settings;
  Picture picture = NewBitmap(120, 80);
};

class PictureFrameDialog : public DialogBench {};
class WatermarkDialog : public DialogBench {};

// Three sets of values are kept apart: the settings (width 2, shadow on), the preset (width 12, no
// shadow) and the defaults shown in between. Whatever a control shows at the end tells which of
// the three it came from.
TEST_F(PictureFrameDialog, APresetComesBackWithoutApplyToBothOrBackground) {
  settings.IF_FRAMEWIDTH = 2;
  settings.IF_SHADOWON = true;
  Tfrm_pictureframe dialog(settings, project.path());
  dialog.ShowFrame(FrameFromSettings(settings));
  dialog.SetPicture(picture);
  dialog.ud_framewidth->setValue(12);
  dialog.ud_frame3width->setValue(0);
  SetColorEdit(dialog.ed_Frame1Color, 0x0000FF, true);
  dialog.rb_fadedFrame->setChecked(true);
  dialog.chb_addShadow->setChecked(false);
  dialog.chb_applyToBoth->setChecked(true);
  SetColorEdit(dialog.ed_shadowbgColor, 0x00FF00, true);
  dialog.SaveAsPreset();
  ASSERT_GE(Entry(dialog.cmb_presets, "Wide red"), 0);
  EXPECT_EQ(dialog.cmb_presets->itemText(dialog.cmb_presets->count() - 1), "[last used]");

  // Overwrites the controls, so that the 12 expected below has to come from the preset.
  dialog.ShowFrame(FrameSettings{});
  // Apply to both and the background get values unlike the saved ones (true and 0x00FF00). If
  // choosing the preset restored them, the last two checks of this group would fail.
  dialog.chb_applyToBoth->setChecked(false);
  SetColorEdit(dialog.ed_shadowbgColor, 0x808080, true);
  dialog.ChoosePreset(Entry(dialog.cmb_presets, "Wide red"));
  EXPECT_EQ(dialog.ud_framewidth->value(), 12);
  EXPECT_EQ(dialog.ud_frame3width->value(), 0);
  EXPECT_EQ(ColorEditColor(dialog.ed_Frame1Color), 0x0000FFu);
  EXPECT_TRUE(dialog.rb_fadedFrame->isChecked());
  EXPECT_FALSE(dialog.bar_opacity->isEnabled());  // a faded frame has no band opacity
  EXPECT_FALSE(dialog.chb_addShadow->isChecked());
  EXPECT_FALSE(dialog.chb_applyToBoth->isChecked());
  EXPECT_EQ(ColorEditColor(dialog.ed_shadowbgColor), 0x808080u);

  // "[last used]" puts back what the settings hold; the dialog never changed them.
  dialog.ChoosePreset(dialog.cmb_presets->count() - 1);
  // The settings' 2, and neither the preset's 12 nor a default frame.
  EXPECT_EQ(dialog.ud_framewidth->value(), 2);
  EXPECT_TRUE(dialog.chb_addShadow->isChecked());
  EXPECT_EQ(settings.IF_FRAMEWIDTH, 2);
  EXPECT_FALSE(dialog.Image1->pixmap().isNull());
}

TEST_F(PictureFrameDialog, OkStoresTheFrameAndTheSettingsPanel) {
  testing::ModalResponder responder;
  // EditPictureFrame returns after its dialog has closed, so the steps are queued beforehand. The
  // first serves the call ended with OK, the second the cancelled one.
  responder
      .Then([](QWidget* d) {
        d->findChild<QSpinBox*>("ud_framewidth")->setValue(7);
        d->findChild<QCheckBox*>("chb_applyToBoth")->setChecked(true);
        testing::ClickButton(d, "btn_settings");  // hides the settings panel
        testing::ClickButton(d, "btn_Ok");
      })
      .Then([](QWidget* d) {
        d->findChild<QSpinBox*>("ud_framewidth")->setValue(1);
        testing::ClickButton(d, "btn_Cancel");
      });
  // Starts open, so that the single click on btn_settings leaves it closed and OK has a change to
  // store.
  settings.IF_SETTINGS_OPEN = true;
  EXPECT_TRUE(EditPictureFrame(settings, picture, project.path()));
  EXPECT_EQ(settings.IF_FRAMEWIDTH, 7);
  EXPECT_TRUE(settings.IF_APPLYTOBOTH);
  EXPECT_FALSE(settings.IF_SETTINGS_OPEN);
  EXPECT_FALSE(EditPictureFrame(settings, picture, project.path()));
  // The 1 entered before Cancel is dropped and the 7 from the first call stays.
  EXPECT_EQ(settings.IF_FRAMEWIDTH, 7);
}

// The text is written into the preset file, yet choosing the preset leaves the text box alone,
// while position and angle do come back.
TEST_F(WatermarkDialog, APresetKeepsTheTextBoxAndOkStoresTheControls) {
  Tfrm_watermark dialog(settings, project.path());
  dialog.ShowWatermark(WatermarkFromSettings(settings));
  dialog.SetPicture(picture);
  dialog.chb_watermarkText->setChecked(true);
  dialog.ed_Watermarktext->setText("two words");
  dialog.cmb_textAngle->setCurrentText("90");
  dialog.cmb_textPosition->setCurrentIndex(4);
  presetName = "Centre";
  dialog.SaveAsPreset();
  // The space is stored as %20, and the entry stands between & signs.
  EXPECT_NE(home.Read("presets/wmark.ini").find("&IF_WATERMARKTEXT=two%20words&"), std::string::npos);
  EXPECT_TRUE(project.Exists("tempimages/watermark_text.png"));  // the preview's text picture

  // Text and position both differ from the preset now: the text has to survive the choice, the
  // position has to return to 4.
  dialog.ed_Watermarktext->setText("typed since");
  dialog.cmb_textPosition->setCurrentIndex(0);
  dialog.ChoosePreset(dialog.cmb_presets->findText("Centre"));
  EXPECT_EQ(dialog.ed_Watermarktext->text(), "typed since");
  EXPECT_EQ(dialog.cmb_textPosition->currentIndex(), 4);
  EXPECT_EQ(dialog.cmb_textAngle->currentText(), "90");

  testing::ModalResponder responder;
  // The first EditWatermark call gets a plain OK, the second a changed text and then Cancel.
  responder.Click("btn_Ok").Then([](QWidget* d) {
    d->findChild<QLineEdit*>("ed_Watermarktext")->setText("not kept");
    testing::ClickButton(d, "btn_Cancel");
  });
  settings.IF_WATERMARKTEXTON = true;
  settings.IF_WATERMARKTEXT_TEXT = "a%20mark";
  settings.IF_WATERMARK_ANGLE = 10;  // no entry of the angle list
  EXPECT_TRUE(EditWatermark(settings, picture, project.path()));
  EXPECT_TRUE(settings.IF_WATERMARKON);
  EXPECT_EQ(settings.IF_WATERMARKTEXT_TEXT, "a%20mark");
  // The angle box cannot show 10, so OK stores 0 in its place, although nobody touched the
  // control.
  EXPECT_EQ(settings.IF_WATERMARK_ANGLE, 0);
  EXPECT_FALSE(EditWatermark(settings, picture, project.path()));
  // Cancel drops "not kept"; the text still has the encoded form it was given above.
  EXPECT_EQ(settings.IF_WATERMARKTEXT_TEXT, "a%20mark");
}

}  // namespace
}  // namespace vlm
