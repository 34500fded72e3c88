// "Website Title Size and Position": the font, colour, shadow, opacity,
// reflection, rotation and text rectangle of the headline and slogan
// pictures, with a preview drawn after every change and four arrows that
// drag the rectangle's sides. The template editor takes the edited
// settings when the dialog closes with OK.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "templates/core/site_title/site_title_controls.h"
#include "templates/core/site_title/site_title_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QGroupBox;

namespace vlm {

class Tfrm_graphicalSitename : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_graphicalSitename(QWidget* parent = nullptr);

  // Starts from the given settings (empty: the site's) and flags.
  void Open(const SiteNameEdits& edits);
  bool LoadSettings(bool fromTemplate, bool headline);
  void SwitchHeadlineSlogan();
  // Draws bf_temp.<ext> in the project folder from the edited settings with
  // the chosen language's names; false when it could not be drawn.
  bool RefreshPreview();
  void DefaultSettings();
  const SiteNameEdits& Edits() const { return edits_; }
  // The arrows' drag: Side 0 left, 1 right, 2 top, 3 bottom; the panel
  // position of the arrow's edge.
  void MoveRectSide(int side, int position);

  QGroupBox* gr_changesettingsfor;
  QGroupBox* gr_positionandfont;
  QComboBox* cmb_language_tab2;
  QRadioButton *rb_sitename1, *rb_sitename2;
  QPushButton* btn_editsettings;
  QComboBox *cmb_GraphicalSitenameFonts, *cmb_FontSize, *cmb_saveas;
  QLineEdit *ed_Sitenamefontcolor, *ed_SitenameShadowcolor;
  QToolButton *btn_color, *btn_shadowcolor, *tb_bold, *tb_italic, *tb_underline, *tb_left, *tb_right, *tb_center;
  QCheckBox *chb_Wraptext, *chb_Shadow, *chb_Blur, *chb_antialias, *chb_reflection;
  QSlider *tbShadowExtentX, *tbShadowExtentY, *gb_aalevel, *gb_rotation;
  QSpinBox *ud_mainopacity, *ud_reflection_height, *ud_reflection_opacity, *ud_reflectionoffset;
  QLabel* lab_angle;
  QPushButton* btn_default;
  QWidget* panel_draw;
  QLabel* image_banner_picture;
  QLabel *lab_ArrowTop, *lab_arrow_bottom, *label_leftArrow, *label_rightArrow;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  SiteTitleControls Controls() const;
  void ShowControls(const SiteTitleControls& controls);
  void PlaceArrows();
  int Charset() const;
  void Changed();

  SiteNameEdits edits_;
  SiteTitleControls shown_;
  int headlineOpacity_ = 100;
  bool loading_ = false;
  QLabel* dragged_ = nullptr;
};

}  // namespace vlm
