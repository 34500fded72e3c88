// The background generator (caption "Background Generator"): a pattern tile
// or a quote picture, resized and repeated, over a colour or a gradient at
// an opacity, previewed as it is drawn. OK leaves the picture in the
// program's temp/ folder (back.png, and temp_quotes.png for quotes) and
// keeps the layout in the project's patterns.ini.
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"
#include "foundation/gui/dialogs/default_dialog.h"
#include "imaging/core/backgrounds/background_layout.h"
#include "imaging/core/pictures/picture.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace vlm {

class PresetBar;
class ScreenColourPick;

class Tfrm_bggenerator : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // kind: "patterns" or "quotes"; initialColour (clNone for none) becomes
  // the overlay colour once; projectFolder keeps patterns.ini.
  Tfrm_bggenerator(const std::string& kind, TColor initialColour, std::string projectFolder, QWidget* parent = nullptr);

  const std::string& Kind() const { return kind_; }
  void SetKind(const std::string& kind);  // and apply it
  BackgroundLayout Layout() const;
  void ApplyLayout(const std::string& layoutText);
  // The picture the dialog shows.
  const Picture& Preview() const { return preview_; }
  // Where OK leaves the picture: temp_quotes.png for quotes, else back.png.
  std::string ResultFile() const;

  QLabel *Label4, *Label6;  // "patterns", "quotes"
  QListWidget* thumb_patterns;
  QPushButton *btn_Smaller, *btnScale, *btn_defaultsize, *btn_Bigger;
  QComboBox* cmb_tilepattern;
  QSpinBox* ud_tileamount;
  QRadioButton *rb_usecolor, *chb_gradient;
  QLineEdit *ed_overlaycolor, *ed_grad_start, *ed_grad_mid, *ed_grad_end;
  QToolButton *btn_bgcolor, *btn_grad_start, *btn_grad_mid, *btn_grad_end;
  QWidget* panel_gradients;
  QComboBox* cmb_grad_orient;
  QLineEdit *ed_sizewidth, *ed_sizeheight;
  QLabel* lab_Size_Background;
  QSpinBox* ud_opacity;
  QLabel* ima_Main;
  PresetBar* presets;          // "bg_layouts.ini"
  QPushButton* btn_applysize;  // "Refresh"

 protected:
  void FormShow() override;

 private:
  std::string PatternFolder() const;
  void ApplyKind();
  void FillThumbnails();
  bool SelectPattern(const std::string& thumbnail);
  bool CheckSize(bool fromTile);
  void Render(bool rebuild);
  void ScaleTile(int percent);
  void CustomTileSize();
  void PatternClicked();
  void PickInto(QLineEdit* box);
  void ColourTyped(QLineEdit* box);
  void Accept();

  std::string kind_;
  std::string projectFolder_;
  TColor initialColour_;
  int tileWidth_ = 0, tileHeight_ = 0;
  Picture tile_;  // the current tile, resized and repeated
  Picture preview_;
  bool tooBig_ = false;
  ScreenColourPick* pick_;
};

}  // namespace vlm
