// "Font-Image Generator": a text drawn as a picture in an installed font,
// with shadow, blur, reflection, quarter turns and a fixed or automatic
// size, a symbol grid and presets; the preview shows the picture as it will
// be made. The dialog renders nothing into the project's images; its caller
// does after OK (EditFontImage).
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/font_image/font_image_record.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QToolButton;
class QAction;

namespace vlm {
class PresetBar;
}

namespace vlm::props {

class OffsetArrow;

class TSimple_bitmap : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // The preview is drawn into the project folder as temp.gif (temp.png).
  TSimple_bitmap(const std::string& projectFolder, int charset, QWidget* parent = nullptr);

  std::string record;       // shown when the dialog opens
  int backdrop = 0xFFFFFF;  // the page's colour behind the preview

  // Fills the font list ("wingdings" chosen when installed, else the first)
  // and the symbol grid.
  void FillFonts();
  // Puts a record into the controls; an empty record changes nothing.
  void LoadRecord(const std::string& record);
  // The controls as a record (the picture named as OK renders it).
  FontImageValues Values() const;
  void LoadPresetText(const std::string& preset);
  // The text with its line breaks as blanks.
  std::string AltText() const;
  void RefreshPreview();

  // A click on a symbol: replaces the selected text; with Shift the whole
  // text; else it is appended.
  void PickSymbol(int row, int column, bool shift);

  QComboBox* cb_fonts;
  QComboBox* cb_size;
  QToolButton *btn_bold, *btn_italic, *btn_underline;
  QLineEdit *ed_fontcolor, *ed_bgcolor, *ed_shadowcolor;
  QToolButton *btn_fontcolor, *btn_bgcolor, *btn_shadowcolor;
  QCheckBox *chb_shadow, *chb_blur, *chb_transparent, *chb_autosize, *chb_reflection;
  QSlider *tb_shadowoffset, *tb_angle, *tb_reheight, *tb_reopacity, *tb_reoffset;
  QLineEdit *ed_width, *ed_height;
  QSpinBox *ed_left, *ed_top;
  QPlainTextEdit* memo_text;
  QTableWidget* grid_symbols;
  QLabel* img_preview;
  PresetBar* presets;
  QPushButton *btn_settings, *btn_refresh;
  QWidget* panel_settings;
  // Dragged to set the text's left and top offsets on the canvas.
  OffsetArrow *arrow_left, *arrow_top;
  QAction* Action1;  // Help (F1)
  QPushButton* btn_help;

  // Whether the settings panel shows when the dialog opens; after closing,
  // whether it was showing then.
  bool settingsShown = false;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void ApplyEnableRule();
  void AutoSizeToggled(bool on);
  void ApplyValues(const FontImageValues& values, bool textToo);
  void ApplyFontToGrid();
  void PlaceArrows();
  void ShowArrowReadout();
  void ArrowReleased();

  std::string projectFolder_;
  int charset_;
  bool previewing_ = false;
  bool loading_ = false;
};

}  // namespace vlm::props
