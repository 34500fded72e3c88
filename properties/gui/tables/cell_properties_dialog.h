// "Cell Properties": the look of the selected cells of a table: vertical
// alignment, width and height, background, border, border radius and
// padding, and the first cell's tooltip. The dialog changes no cell itself;
// its caller reads it after OK.
#pragma once
#include <optional>
#include <string>

#include "document/core/document.h"
#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/gui/links/tooltip_dialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace vlm::props {

class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TpaddingGroup;

class Tweb_cellProperties_frm : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tweb_cellProperties_frm(QWidget* parent = nullptr);

  // The first selected cell; with several selected the sizes start empty and
  // nothing is read from the cell.
  void LoadCell(const richdoc::CellProperties& cell, bool several);

  // The panels' CSS in the order background, border, border radius, padding.
  std::string CellCss() const;
  // The size as the editor keeps it (negative for percent); nothing when not specified.
  std::optional<int> BestWidth() const;
  std::optional<int> BestHeight() const;
  // The cell's tooltip call as the ToolTip button left it ("" when cleared);
  // nothing while the tooltip was not saved or cleared.
  std::optional<std::string> ChangedHint() const { return changedHint_; }

  // Where the tooltip's picture goes; set before the dialog shows.
  TooltipPlace tooltipPlace;

  QComboBox* cb_valign;
  QCheckBox* chb_width;
  QSpinBox* ed_width;
  QComboBox* cb_widthunit;
  QCheckBox* chb_height;
  QSpinBox* ed_height;
  QComboBox* cb_heightunit;
  QPushButton* btn_tooltip;
  PanelStack* panels;
  TBackgroundGroup* backgroundGroup;
  TBorderGroup* borderGroup;
  TBorderRadiusGroup* radiusGroup;
  TpaddingGroup* paddingGroup;

 private:
  void FollowSizeChecks();
  void EditCellTooltip();

  std::string hint_;
  std::optional<std::string> changedHint_;
};

}  // namespace vlm::props
