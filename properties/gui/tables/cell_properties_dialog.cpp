/*
 * Shows one cell's look in a form and hands the edited values back through getters. Sizes travel
 * as one signed number: above zero is pixels, below zero is percent, and zero on loading means
 * nothing is specified. LoadCell fills the controls after construction, and CellCss, BestWidth and
 * BestHeight read those same controls directly, so they give whatever the form holds when they are
 * called. The tooltip takes a path of its own: hint_ keeps the loaded text and changedHint_ an
 * answer given in this dialog.
 */
#include "properties/gui/tables/cell_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdlib>

#include "foundation/core/colours/colours.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"

namespace vlm::props {
namespace {

// Giving back the same pointer lets a widget be made, named and stored in one expression.
template <typename W>
W* CellDialogNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The edit and unit parameters are references to pointers, so the row fills the caller's members
// while it builds itself. The returned layout has no parent until the form takes it.
QHBoxLayout* CellSizeRow(QWidget* owner, QSpinBox*& edit, QComboBox*& unit, const char* editName,
                         const char* unitName) {
  auto* row = new QHBoxLayout;
  edit = CellDialogNamed(new QSpinBox(owner), editName);
  edit->setRange(0, 99999);
  edit->setSpecialValueText(" ");  // an empty box while nothing is specified
  unit = CellDialogNamed(new QComboBox(owner), unitName);
  // ShowCellSize picks percent by index 1 and ReadCellSize compares with the text "px", so the
  // order and the wording must both stay.
  unit->addItems({"px", "%"});
  row->addWidget(edit, 1);
  row->addWidget(unit);
  return row;
}

// Splits the signed size over three controls: -50 gives a set check, 50 and "%"; 120 gives a set
// check, 120 and "px"; 0 clears the check.
void ShowCellSize(int best, QCheckBox* check, QSpinBox* edit, QComboBox* unit) {
  check->setChecked(best != 0);
  // The box's range begins at 0, so a negative number would be cut to 0; the sign goes to the unit
  // box instead.
  edit->setValue(std::abs(best));
  unit->setCurrentIndex(best < 0 ? 1 : 0);
}

// The reverse of ShowCellSize. A checked size of 0 comes back as 0, which is different from the
// empty result of a cleared check.
std::optional<int> ReadCellSize(const QCheckBox* check, const QSpinBox* edit, const QComboBox* unit) {
  if (!check->isChecked()) return std::nullopt;
  return unit->currentText() == "px" ? edit->value() : -edit->value();
}

}  // namespace

Tweb_cellProperties_frm::Tweb_cellProperties_frm(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tweb_cellProperties_frm");
  setWindowTitle("Cell Properties");
  auto* column = new QVBoxLayout(panelMain);
  auto* form = new QFormLayout;
  cb_valign = CellDialogNamed(new QComboBox(panelMain), "cb_valign");
  // LoadCell uses the number of the cell's vAlign value as the index here, so the entries must
  // stay in the order of that enum.
  cb_valign->addItems({"Top", "Middle", "Bottom", "Default"});
  form->addRow("Vertical Alignment", cb_valign);
  chb_width = CellDialogNamed(new QCheckBox("Specify Width", panelMain), "chb_width");
  form->addRow(chb_width, CellSizeRow(panelMain, ed_width, cb_widthunit, "ed_width", "cb_widthunit"));
  chb_height = CellDialogNamed(new QCheckBox("Specify Height", panelMain), "chb_height");
  form->addRow(chb_height, CellSizeRow(panelMain, ed_height, cb_heightunit, "ed_height", "cb_heightunit"));
  column->addLayout(form);
  btn_tooltip = CellDialogNamed(new QPushButton("ToolTip", panelMain), "btn_tooltip");
  column->addWidget(btn_tooltip, 0, Qt::AlignLeft);
  panels = CellDialogNamed(new PanelStack(panelMain), "panels");
  backgroundGroup = panels->Add(new TBackgroundGroup);
  borderGroup = panels->Add(new TBorderGroup);
  radiusGroup = panels->Add(new TBorderRadiusGroup);
  paddingGroup = panels->Add(new TpaddingGroup);
  column->addWidget(panels, 1);
  // Measured in characters and text lines, so the dialog grows with the font: an average width of
  // 7 pixels makes it 490 wide.
  resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 36);

  connect(chb_width, &QCheckBox::toggled, this, &Tweb_cellProperties_frm::FollowSizeChecks);
  connect(chb_height, &QCheckBox::toggled, this, &Tweb_cellProperties_frm::FollowSizeChecks);
  connect(btn_tooltip, &QPushButton::clicked, this, &Tweb_cellProperties_frm::EditCellTooltip);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The checks start cleared without sending toggled, so this call is what first disables the size
  // boxes.
  FollowSizeChecks();
}

// The tooltip is taken before the branch, so it is loaded even when several cells are selected.
void Tweb_cellProperties_frm::LoadCell(const richdoc::CellProperties& cell, bool several) {
  hint_ = cell.hint;
  if (several) {
    for (QCheckBox* check : {chb_width, chb_height}) check->setChecked(false);
    ed_width->setValue(0);
    ed_height->setValue(0);
    backgroundGroup->ResetAlpha();
    backgroundGroup->ResetGradient();
    FollowSizeChecks();
    return;
  }
  cb_valign->setCurrentIndex(static_cast<int>(cell.vAlign));
  ShowCellSize(cell.bestWidth, chb_width, ed_width, cb_widthunit);
  ShowCellSize(cell.bestHeight, chb_height, ed_height, cb_heightunit);
  // A cell with CSS of its own is shown from that alone; the separate colour, picture, repeat and
  // position fields count only when the CSS is empty.
  if (!cell.cellCss.empty()) {
    panels->LoadCss(cell.cellCss);
  } else {
    if (cell.color != richdoc::kNoColour)
      backgroundGroup->BgColor->setText(QString::fromStdString(ColorToHtml(cell.color)));
    backgroundGroup->BgImage->setText(QString::fromStdString(cell.backgroundImageFileName));
    backgroundGroup->SetRepeatText(cell.backgroundRepeat);
    backgroundGroup->SetPositionText(cell.backgroundPosition);
    backgroundGroup->ResetAlpha();
    borderGroup->ResetAlpha();
    backgroundGroup->ResetGradient();
  }
  // A check that already had the right state sends no toggled signal, so the boxes are brought in
  // line here.
  FollowSizeChecks();
}

// Nothing is put between the parts, so each group's text has to end its own last declaration.
std::string Tweb_cellProperties_frm::CellCss() const {
  return backgroundGroup->GetCss() + borderGroup->GetCss() + radiusGroup->GetCss() + paddingGroup->GetCss();
}

std::optional<int> Tweb_cellProperties_frm::BestWidth() const {
  return ReadCellSize(chb_width, ed_width, cb_widthunit);
}

std::optional<int> Tweb_cellProperties_frm::BestHeight() const {
  return ReadCellSize(chb_height, ed_height, cb_heightunit);
}

// Each size follows its own check.
void Tweb_cellProperties_frm::FollowSizeChecks() {
  ed_width->setEnabled(chb_width->isChecked());
  cb_widthunit->setEnabled(chb_width->isChecked());
  ed_height->setEnabled(chb_height->isChecked());
  cb_heightunit->setEnabled(chb_height->isChecked());
}

// The answer waits for OK like the rest of the dialog, so Cancel keeps the
// cell's old tooltip.
void Tweb_cellProperties_frm::EditCellTooltip() {
  // A second visit to the tooltip starts from the last saved or cleared answer. After a clear,
  // value_or gives the stored empty string, not the loaded hint.
  std::string call = changedHint_.value_or(hint_);
  switch (EditTooltip(this, tooltipPlace, call, btn_tooltip)) {
    case TooltipAnswer::kSave: changedHint_ = call; break;
    // An empty string, not nullopt, because nullopt tells the caller that the tooltip was left
    // alone.
    case TooltipAnswer::kClear: changedHint_ = std::string(); break;
    case TooltipAnswer::kCancel: break;
  }
}

}  // namespace vlm::props
