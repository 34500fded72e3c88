/*
 * Builds the bullet tab and the horizontal rule tab as plain forms whose controls are public, so
 * the code that owns a tab reads and writes them directly. Only the rule tab has logic of its own:
 * Load puts a rule's values into the controls, with fallbacks for unknown ones, and Colour reads
 * the colour box back. The colour box is shared by its two buttons, one that picks a colour and
 * one that clears it.
 */
#include "properties/gui/item_properties/bullet_rule_tabs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"

namespace vlm::props {
namespace {

// Hands back the widget with its own type, so a control can be created, named and stored in one
// expression.
template <typename W>
W* TabControlNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The range starts at 0, and a spin box pulls values outside its range to the nearest end.
QSpinBox* TabSpinner(QWidget* parent, const char* name, int maximum) {
  auto* spinner = TabControlNamed(new QSpinBox(parent), name);
  spinner->setRange(0, maximum);
  return spinner;
}

}  // namespace

BulletTab::BulletTab(QWidget* parent) : QWidget(parent) {
  setObjectName("tab_bullet");
  auto* form = new QFormLayout(this);
  cmb_bulletalignment = TabControlNamed(new QComboBox(this), "cmb_bulletalignment");
  // The entries are the CSS vertical-align keywords; code that stores the index depends on this
  // order.
  cmb_bulletalignment->addItems({"baseline", "sub", "super", "top", "text-top", "middle", "bottom", "text-bottom"});
  form->addRow("Alignment", cmb_bulletalignment);
  auto* spacing = new QHBoxLayout;
  ud_hspaceBUllet = TabSpinner(this, "ud_hspaceBUllet", 999);
  ud_vspaceBUllet = TabSpinner(this, "ud_vspaceBUllet", 999);
  spacing->addWidget(ud_hspaceBUllet);
  spacing->addWidget(ud_vspaceBUllet);
  spacing->addStretch();
  form->addRow("Spacing", spacing);
}

RuleTab::RuleTab(QWidget* parent) : QWidget(parent) {
  setObjectName("tab_break");
  auto* column = new QVBoxLayout(this);
  auto* group = new QGroupBox("HORIZONTAL RULE", this);
  auto* form = new QFormLayout(group);
  auto* colourRow = new QHBoxLayout;
  ed_rulecolor = TabControlNamed(new QLineEdit(group), "ed_rulecolor");
  ed_rulecolor->setMaximumWidth(fontMetrics().averageCharWidth() * 10);
  btn_rulecolor = TabControlNamed(new QPushButton("Select Color", group), "btn_rulecolor");
  btn_samecolor = TabControlNamed(new QPushButton("Same As Text", group), "btn_samecolor");
  colourRow->addWidget(ed_rulecolor);
  colourRow->addWidget(btn_rulecolor);
  colourRow->addWidget(btn_samecolor);
  form->addRow("Color", colourRow);
  ud_hr_linewidth = TabSpinner(group, "ud_hr_linewidth", 100);
  form->addRow("Thickness", ud_hr_linewidth);
  cmb_hr_alignment = TabControlNamed(new QComboBox(group), "cmb_hr_alignment");
  cmb_hr_alignment->addItems({"left", "right", "center"});
  form->addRow("Alignment", cmb_hr_alignment);
  auto* widthRow = new QHBoxLayout;
  ed_hrWidth = TabSpinner(group, "ed_hrWidth", 9999);
  // The two radio buttons exclude each other because they share the group box as parent; a
  // different parent for one would let both be checked.
  rb_hrpixels = TabControlNamed(new QRadioButton("px", group), "rb_hrpixels");
  rb_hrpercent = TabControlNamed(new QRadioButton("%", group), "rb_hrpercent");
  widthRow->addWidget(ed_hrWidth);
  widthRow->addWidget(rb_hrpixels);
  widthRow->addWidget(rb_hrpercent);
  widthRow->addStretch();
  form->addRow("Width", widthRow);
  chb_hr_style = TabControlNamed(new QComboBox(group), "chb_hr_style");
  chb_hr_style->addItems({"solid", "dashed", "dotted"});
  form->addRow("Style", chb_hr_style);
  auto* note = new QLabel("Notice : use of other style that 'solid' will use additional div element ", group);
  note->setWordWrap(true);
  form->addRow(note);
  column->addWidget(group);
  column->addStretch();

  ConnectColorBox(ed_rulecolor, btn_rulecolor);
  // Clearing the box is how a rule takes the text's colour instead of one of its own.
  connect(btn_samecolor, &QPushButton::clicked, this, [this] { ClearColorEdit(ed_rulecolor); });
}

// Numbers out of range are clamped by the spin boxes: a lineWidth of 150 shows as 100, and a
// negative width as 0.
void RuleTab::Load(std::uint32_t colour, int lineWidth, int width, bool percent, int align, const QString& style) {
  SetColorEdit(ed_rulecolor, colour, true);
  ud_hr_linewidth->setValue(lineWidth);
  ed_hrWidth->setValue(width);
  (percent ? rb_hrpercent : rb_hrpixels)->setChecked(true);
  // An index outside the list falls back to entry 2, "center"; so -1 and 3 both show "center",
  // while 1 shows "right".
  cmb_hr_alignment->setCurrentIndex(align >= 0 && align < cmb_hr_alignment->count() ? align : 2);
  const int styleEntry = chb_hr_style->findText(style);
  // findText gives -1 for a style that isn't in the list, and the box then shows "solid".
  chb_hr_style->setCurrentIndex(styleEntry >= 0 ? styleEntry : 0);
}

std::uint32_t RuleTab::Colour() const { return ColorEditColor(ed_rulecolor); }

}  // namespace vlm::props
