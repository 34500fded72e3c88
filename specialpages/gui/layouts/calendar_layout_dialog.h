// "Calendar Object Properties": the look of one calendar page designed on a
// sample calendar in the embedded browser. In edit-layout mode every part
// of the sample carries an edit and a restore link; a part's CSS is edited
// with the property panels on the right and patched live into the sample.
#pragma once
#include <string>

#include "specialpages/core/styles/calendar_style.h"
#include "specialpages/gui/layouts/part_layout_dialog.h"

class QGroupBox;
class QLineEdit;
class QSlider;

namespace vlm::props {
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TFontGroup;
class TMarginGroup;
class TpaddingGroup;
}  // namespace vlm::props

namespace vlm {

class CalendarLayoutDialog : public PartLayoutDialog {
  Q_OBJECT

 public:
  // Style: the record the page has (its CAL_COLORS parsed).
  CalendarLayoutDialog(const Tcalcss& style, const std::string& projectFolder, QWidget* parent = nullptr);

  // The record as edited; the result of OK.
  const Tcalcss& Working() const { return working_; }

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
  void BuildSettingsSide() override;
  std::string RecordText() const override { return MakeCalendarStyle(working_); }
  void LoadRecord(const std::string& text) override;
  void LoadPanels(const std::string& css) override;
  void ShowPart(const std::string& part, bool fromSaved) override;

 private:
  std::string PanelsToCss() const;
  void ShowGlobalValues();

  Tcalcss working_;
  Tcalcss saved_;
};

}  // namespace vlm
