// "Watermark Effect": a PNG image watermark and a text watermark for the
// images wizard's pictures, each with its position, angle and opacity, a
// live preview on a copy of the wizard's picture and named presets
// ("wmark.ini"). OK stores the controls into the settings; Cancel leaves them.
#pragma once
#include "imaging/core/factory/watermark_settings.h"
#include "imaging/gui/factory/decoration_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace vlm {

class TIFIni;

class Tfrm_watermark : public DecorationDialog {
  Q_OBJECT

 public:
  // Settings: the wizard's, not owned. The preview's watermark files go to
  // ProjectFolder's "tempimages/"; presets keep pictures in "web/extimages/".
  Tfrm_watermark(TIFIni& settings, std::string projectFolder, QWidget* parent = nullptr);

  void ShowWatermark(const WatermarkSettings& watermark);
  WatermarkSettings Watermark() const;
  void RefreshPreview() override;
  void ChoosePreset(int index);
  void SaveAsPreset();
  void ReloadPresets();

  QCheckBox *chb_watermarkText, *chb_watermarkImage;
  QWidget *panel_text, *panel_image;
  QComboBox *cmb_textPosition, *cmb_textAngle, *cmb_font;
  QSpinBox* ud_textOpacity;
  QLineEdit *ed_Watermarktext, *ed_fontSize, *ed_font_color;
  QLineEdit* ed_watermarkPath;
  QPushButton* btn_browseWatermark;
  QComboBox *cmb_imagePosition, *cmb_imageAngle;
  QSpinBox* ud_imageOpacity;
  QComboBox* cmb_presets;
  QPushButton* btn_saveAsPreset;
  QLabel* image_watermarkpreview;

 private:
  QWidget* BuildTextPanel();
  QWidget* BuildImagePanel();
  void EnablePanels();
};

// The wizard's use: the controls from the settings, the preview on the
// picture; OK stores them. False when cancelled.
bool EditWatermark(TIFIni& settings, const Picture& picture, const std::string& projectFolder,
                   QWidget* parent = nullptr);

}  // namespace vlm
