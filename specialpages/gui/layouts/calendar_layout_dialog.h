// "Calendar Object Properties": the look of one calendar page designed on a
// sample calendar in the embedded browser. In edit-layout mode every part
// of the sample carries an edit and a restore link; a part's CSS is edited
// with the property panels on the right and patched live into the sample.
#pragma once
#include <string>

#include "properties/gui/preview_frame/preview_dialog_frame.h"
#include "specialpages/core/styles/calendar_style.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace vlm::props {
class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TFontGroup;
class TMarginGroup;
class TpaddingGroup;
}  // namespace vlm::props

namespace vlm {
class PresetBar;

class CalendarLayoutDialog : public props::PreviewDialogFrame {
  Q_OBJECT

 public:
  // Style: the record the page has (its CAL_COLORS parsed).
  CalendarLayoutDialog(const Tcalcss& style, const std::string& projectFolder, QWidget* parent = nullptr);

  // The record as edited; the result of OK.
  const Tcalcss& Working() const { return working_; }
  const std::string& CurrentPart() const { return part_; }
  // What a part link of the preview does (the browser's hook calls it).
  void OpenPart(const std::string& command);
  void ChoosePreset(const std::string& presetText);

  PresetBar* presets;
  QPushButton* btn_refresh;
  QPushButton* btn_settings;
  QWidget* pc_settings;
  QGroupBox* group_global;
  QSlider* gb_padding_hor;
  QSlider* gb_padding_ver;
  QSlider* gb_spacing;
  QGroupBox* gr_height;
  QLineEdit* ed_eventheight;
  props::TBackgroundGroup* group_background;
  props::TFontGroup* group_font;
  props::TBorderGroup* group_borders;
  props::TBorderRadiusGroup* group_borderradius;
  props::TBoxShadowGroup* group_boxshadow;
  props::TMarginGroup* group_margin;
  props::TpaddingGroup* group_padding;

 protected:
  void StoreItem() override;
  void ShowItem() override;
  void RunCommand(const props::PreviewCommand& command) override;
  std::string LivePatchSelector() const override { return "." + part_; }

 private:
  void BuildSettingsSide();
  std::string PanelsToCss() const;
  void ShowPart(const std::string& part, const Tcalcss& source);
  void ShowGlobalValues();

  Tcalcss working_;
  Tcalcss saved_;
  std::string part_;
  props::PanelStack* stack_ = nullptr;
};

}  // namespace vlm
