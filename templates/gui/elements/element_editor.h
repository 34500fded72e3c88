// "User-Defined Template Elements": the settings of one of the template's
// generated element pictures (button, page header, the three menu button
// levels, category header) – font, colours, hover state, shadow, smoothing,
// text margins, background parts and ready-made button layouts – with the
// picture drawn after every change. It is not a window of its own: its
// panel_main is lent to a settings panel of the template editor, which
// takes the settings text back when the user leaves the element and keeps
// it as the element's block.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "templates/core/elements/element_pictures.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace vlm {

class ScreenColourPick;
class TWebImageIni;

class Tweb_editable_elements : public QWidget {
  Q_OBJECT

 public:
  explicit Tweb_editable_elements(QWidget* owner = nullptr);
  ~Tweb_editable_elements() override;

  // Loads the settings text of element Index into the controls and draws
  // it; the element counts as unchanged.
  void Load(const std::string& settings, int index);
  // The controls as a settings text.
  std::string SettingsText();
  bool Modified() const { return modified_; }
  // Draws the picture into <project>bf_temp.png (.gif for other
  // backgrounds); Changed marks the element as edited.
  void Preview(bool changed);
  // The margins' arrows were dropped at these panel positions.
  void DropMargins(int leftArrow, int topArrow, int rightArrow);
  // A background part (or the hover picture) from a picture file.
  void TakeBackgroundPart(const std::string& partName, const std::string& pictureFile);
  void ChooseLayout(const std::string& layout);
  void ApplyLayout();
  ElementFolders Folders() const;

  QPointer<QWidget> panel_main;
  QWidget* panel_parent;
  QComboBox *combo_Fonts_el, *Combo_FontSize_el, *cmb_text_align, *cmb_edel_multiline, *cmb_buttonLayouts;
  QLineEdit *ed_fontcolor, *ed_fontcolor_hover, *ed_SitenameShadowcolor;
  QToolButton *tb_bold, *tb_italic, *tb_underline, *tb_bold_ds, *tb_italic_ds, *tb_underline_ds;
  QCheckBox *chb_shadow, *chb_antialias;
  QSlider *tbShadowExtentX, *tbShadowExtentY;
  QSpinBox *ud_aalevel, *ud_leftOffset;
  QLabel* image_element_picture;
  QLabel *label_leftArrow_el, *label_rightarrow_el, *lab_ArrowTop_el;
  QWidget* panel_edel_bg;
  QLabel *ima_bg_left, *ima_bg, *ima_bg_right;
  QPushButton *btn_imabg_left, *btn_imabg, *btn_imabg_right, *btn_applyLayout, *btn_hoverimage;
  QWidget* panel_hovercolor;

  // The template editor's preview follows an applied layout.
  std::function<void()> refreshEditor;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildFontPanel();
  QWidget* BuildBackgroundPanel();
  QLineEdit* ColourRow(QWidget* box, int row, const char* caption, const char* field, const char* button, int tag);
  void ShowControls();
  void ReadControls();
  void PlaceArrows();
  void ShowMarginsCaption(int left, int right, int top, int bottom);
  // The parts of Background, from Folder when given (the layout pictures).
  void ShowBackgroundParts(const std::string& background, const std::string& folder = {});
  void ChooseBackgroundPart(const std::string& partName);

  std::unique_ptr<TWebImageIni> image_;
  ScreenColourPick* pick_;
  int index_ = 0;
  std::string background_, hover_, layoutSettings_;
  int marginLeft_ = 0, marginTop_ = 0, marginRight_ = 0, marginBottom_ = 0;
  bool modified_ = false;
  bool loading_ = false;
  QLabel* dragged_ = nullptr;
};

// Creates the panel once (owner Owner) and lends its panel_main to Host,
// loaded with element Index's settings; its own pictures are prepared
// first (the template's ".def" copies, the user's parts over the template
// copy's). Refresh is what an applied layout asks of the editor.
Tweb_editable_elements* OpenElementEditor(QWidget* owner, QWidget* host, const std::string& settings, int index,
                                          std::function<void()> refresh = {});
// The edited settings text when the element was changed, else "" and
// false. With Free the panel goes back to its form, which is freed.
std::pair<bool, std::string> CloseElementEditor(bool free);
// The open panel, nullptr when none.
Tweb_editable_elements* ElementEditor();

}  // namespace vlm
