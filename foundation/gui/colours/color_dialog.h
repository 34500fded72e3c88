// The colour dialog: a hue and saturation/lightness picker, a preview with
// opacity, red/green/blue spin boxes, a hex box, an opacity slider, and a
// palette of 46 built-in swatches followed by the open project's presets.
// Opened through PickColor (pick_color.h).
#pragma once
#include <QDialog>
#include <QString>

#include "foundation/core/colours/colours.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;

namespace vlm {

class HueLightnessPicker;
class OpacityPreview;
class SwatchPalette;

class Tvlm_colordlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kBuiltInSwatches = 46;

  explicit Tvlm_colordlg(QWidget* parent = nullptr);

  // Shows `color` at `opacity` everywhere except in the control it came
  // from: "cp" the palette, "rgb" the spin boxes, "hex" the hex box, "SLHp"
  // the picker, "" the caller.
  void SelectColor(const QString& source, TColor color, int opacity);
  TColor ReadColor(int& opacity) const;
  // The dialog's height follows the palette's.
  void FitToPalette();

  // Set while the dialog changes its own controls.
  bool busy = false;

  HueLightnessPicker* SLHColorPicker1;
  OpacityPreview* mbColorPreview1;
  QSpinBox* spin_red;
  QSpinBox* spin_green;
  QSpinBox* spin_blue;
  QLineEdit* ed_hex;
  QLabel* lab_opacity;
  QSlider* track_opacity;
  SwatchPalette* mbColorPalette1;
  QMenu* PopupMenu1;
  QAction* RemoveColor1;
  QPushButton* btn_saveAsPreset;
  QPushButton* btn_Ok;
  QPushButton* btn_Cancel;

  void PopupMenu1Popup();  // "Remove Color" only for a preset swatch

 private:
  void LoadPresets();
  void SavePresets();
  void mbColorPalette1SelColorChange();
  void spin_Change();
  void ed_hexEdited(const QString& text);
  void SLHColorPicker1Change();
  void track_opacityChange(int value);
  void btn_saveAsPresetClick();
  void RemoveColor1Click();

  TColor selected_ = clWhite;
};

}  // namespace vlm
