// "Frame & Shaddow Effect": up to three frame bands or a fading frame and a
// drop shadow for the images wizard's pictures, with a live preview on a
// copy of the wizard's picture and named presets ("pfpresets.ini").
#pragma once
#include "imaging/core/factory/frame_settings.h"
#include "imaging/gui/factory/decoration_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace vlm {

class TIFIni;

class Tfrm_pictureframe : public DecorationDialog {
  Q_OBJECT

 public:
  // Settings: the wizard's, not owned; changed only by StoreFrameSettings.
  // ProjectFolder holds the "web/extimages/" folder presets keep their pictures in.
  Tfrm_pictureframe(TIFIni& settings, std::string projectFolder, QWidget* parent = nullptr);

  // Every control from the values, the shadow's background included.
  void ShowFrame(const FrameSettings& frame);
  FrameSettings Frame() const;
  void ShowSettingsPanel(bool visible);
  bool SettingsPanelShown() const;
  void RefreshPreview() override;
  // The presets list: "[last used]" puts back the settings' values; another
  // entry loads that preset.
  void ChoosePreset(int index);
  void SaveAsPreset();
  void ReloadPresets();

  QSpinBox *ud_framewidth, *ud_frame2width, *ud_frame3width;
  QLineEdit *ed_Frame1Color, *ed_Frame2Color, *ed_Frame3Color;
  QSlider* bar_opacity;
  QRadioButton *rb_fadedFrame, *rb_frame;
  QCheckBox *chb_addFrame, *chb_applyToBoth;
  QCheckBox* chb_addShadow;
  QSpinBox* ud_shadowWidth;
  QSlider *bar_shadowopacity, *bar_shadowoffset;
  QLineEdit* ed_shadowbgColor;
  QComboBox* cmb_presets;
  QPushButton *btn_saveAsPreset, *btn_refresh, *btn_settings;
  QWidget* panel_settings;
  QLabel* Image1;

 private:
  QWidget* BuildSettings();
};

// The wizard's use: the controls from the settings, the preview on the
// picture; OK stores the frame and whether the settings panel is open.
// False when cancelled.
bool EditPictureFrame(TIFIni& settings, const Picture& picture, const std::string& projectFolder,
                      QWidget* parent = nullptr);

}  // namespace vlm
