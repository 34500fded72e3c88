// "Table Properties": the look of one table of the page: width and height,
// padding and spacing, the cells' border, the table's background, border and
// corners, its tag attributes, header cells, the framed box it is drawn in,
// the scroll area of a scrollable table and the roll-over colouring. The
// dialog changes no table itself; its caller reads Form() after OK.
#pragma once
#include <string>
#include <vector>

#include "commands/core/tables/table_properties.h"
#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vlm::props {
class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TtagsGroup;
}  // namespace vlm::props

namespace vlm {

class Tfrm_tableProperties : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Presets: the names of the table-block presets, offered after the built-in kinds.
  explicit Tfrm_tableProperties(const std::vector<std::string>& presets, bool html5, QWidget* parent = nullptr);

  void LoadTable(const std::string& params, const richdoc::Table& table);
  // The table layout presets of "table_layouts.ini"; a chosen one fills the
  // dialog, "Save As Preset" keeps the dialog's values under a name.
  void FillLayoutPresets();
  void ChooseLayoutPreset(int index);
  void SaveLayoutPreset();
  TablePropertiesForm Form() const;

  std::string PresetMedia;  // where pictures a preset names go (the site's extimages)
  QComboBox* cb_presets;
  QPushButton* btn_savepreset;
  QLineEdit* ed_width;
  QLineEdit* ed_height;
  QSpinBox* ed_padding;
  QSpinBox* ed_spacing;
  QSpinBox* ed_cellborder;
  QComboBox* cb_cellborderstyle;
  QLineEdit* ed_cellbordercolor;
  QCheckBox* chb_header;
  QCheckBox* chb_firstcolumn;
  QCheckBox* chb_addcss;
  QCheckBox* chb_collapse;
  QGroupBox* group_blocks;
  QComboBox* cb_bordertype;
  QLineEdit* ed_caption;
  QComboBox* cb_captionalign;
  QComboBox* cb_effects;
  QGroupBox* group_scroll;
  QLineEdit* ed_scrheight;
  QComboBox* cb_scrheightunit;
  QLineEdit* ed_scrwidth;
  QComboBox* cb_scrwidthunit;
  QGroupBox* group_rollover;
  QComboBox* cb_rotype;
  QLineEdit* ed_rocolor;
  QCheckBox* chb_rofirstrow;
  QCheckBox* chb_rofirstcolumn;
  props::PanelStack* panels;
  props::TBackgroundGroup* group_background;
  props::TBorderGroup* group_border;
  props::TBorderRadiusGroup* group_borderradius;
  props::TtagsGroup* group_tags;

 private:
  std::unique_ptr<richdoc::Table> working_;  // presets change it, the dialog shows it
  TablePropertiesForm loaded_;  // what the dialog keeps without controls of its own
  bool html5_;
};

}  // namespace vlm
