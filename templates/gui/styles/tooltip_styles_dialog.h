// "Tooltip Styles": the project's tooltip styles listed in the embedded
// browser, each with an example link that shows it; a style's edit link
// opens the settings of its box (BODY), title area and text area with the
// tooltip options, custom styles are added, renamed and deleted, a preset
// bar loads and saves a style, and OK rewrites hintstyles.ini and the
// tooltip CSS and settings the site's pages take.
#pragma once
#include <string>
#include <vector>

#include "properties/gui/preview_frame/preview_dialog_frame.h"
#include "templates/core/tooltips/tooltip_styles.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vlm::props {
class PanelStack;
class TAdditionalGroup;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TFontGroup;
class TMarginGroup;
class TpaddingGroup;
}  // namespace vlm::props

namespace vlm {

class TWebIni;

class TooltipStylesDialog : public props::PreviewDialogFrame {
  Q_OBJECT

 public:
  TooltipStylesDialog(const TWebIni& settings, QWidget* parent = nullptr);

  const std::vector<FHintEntry>& Entries() const { return entries_; }
  int Page() const { return page_; }

  QWidget* panel_right;
  QLineEdit* ed_style_name;
  QPushButton* btn_refreshMenuSettings;
  QTabWidget* pc_css;
  QWidget* panel_css;
  QGroupBox* group_options;
  QLineEdit* ed_moreoptions;
  QLineEdit* ed_height;
  QLineEdit* ed_tipWidth;
  QCheckBox* cmb_isMaxWidth;
  QCheckBox* chb_sticky;
  QCheckBox* chb_arrows;
  QComboBox* cmb_position;
  props::TBorderRadiusGroup* group_border_radius;
  props::TAdditionalGroup* group_additional;
  props::TpaddingGroup* group_padding;
  props::TMarginGroup* group_margin;
  props::TBorderGroup* group_borders;
  props::TBoxShadowGroup* group_boxshadow;
  props::TBackgroundGroup* group_bg;
  props::TFontGroup* group_font;
  PresetBar* presets;

 protected:
  void StoreItem() override;
  void ShowItem() override;
  void RunCommand(const props::PreviewCommand& command) override;
  void ShowSettingsSide(bool shown) override;
  void DeleteItem(const props::PreviewCommand& command) override;
  void AddItem(const std::string& name) override;

 private:
  QGroupBox* BuildOptions();
  void BuildSettingsSide();
  // The current style's page into the controls, without a new preview.
  void ShowControls();
  void RebuildPage();
  // The settings panel moves onto the page's tab; FONT belongs to the two
  // areas, OPTIONS to the box.
  void PlaceOnPage(int page);
  void PageChanged(int page);
  void Rename();
  void Ok();

  const TWebIni& settings_;
  std::vector<FHintEntry> entries_;
  props::PanelStack* stack_ = nullptr;
  int page_ = 0;
  bool backToFirstPage_ = false;
};

}  // namespace vlm
