/*
 * Builds the controls of the table settings dialog and moves values between them and a
 * TablePropertiesForm. LoadTable clones the table it is given, reads a form from the parameters
 * and the table, and fills the controls; Form goes the other way and lays the controls' values
 * over the form last loaded. Layout presets use the same pair: choosing one changes the clone and
 * loads it again, saving one writes out what Form returns. LoadTable has to run first, since
 * presets and preview do nothing while there is no clone.
 */
#include "commands/gui/tables/table_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/search/extract.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/tags_group.h"

namespace vlm {
namespace {

// Hands back the same widget with its type kept, so that a control is created, named and assigned
// in one expression.
template <typename W>
W* TableDialogNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

constexpr const char* kTableLayoutPresets = "table_layouts.ini";

QString TableDialogText(const std::string& s) { return QString::fromStdString(s); }
// Trims both ends, so " 50% " typed into a box is read as "50%".
std::string TableDialogText(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

// QSpinBox clamps to its range, so a loaded value of 1200 shows as 999, a negative one as 0, and
// Form returns the clamped number.
QSpinBox* TableDialogNumber(QWidget* owner, const char* name) {
  auto* box = TableDialogNamed(new QSpinBox(owner), name);
  box->setRange(0, 999);
  return box;
}

// A size with its unit list ("px" or "%"), as the scroll area keeps it.
QHBoxLayout* TableDialogSizeRow(QWidget* owner, QLineEdit*& edit, QComboBox*& unit, const char* editName,
                                const char* unitName) {
  auto* row = new QHBoxLayout;
  // Both parameters are references to the dialog's member pointers, so these assignments set the
  // members themselves.
  edit = TableDialogNamed(new QLineEdit(owner), editName);
  unit = TableDialogNamed(new QComboBox(owner), unitName);
  // ShowScrollSize picks these entries by index and ScrollSize writes their text into the stored
  // size, so both the order and the spelling count.
  unit->addItems({"px", "%"});
  row->addWidget(edit, 1);
  row->addWidget(unit);
  return row;
}

// Splits a stored size into number and unit: "300px" gives "300" and the first unit, "50%" gives
// "50" and the second. A value with neither mark, such as "300" or an empty one, takes the percent
// unit and keeps its whole text, because substr up to npos cuts nothing off.
void ShowScrollSize(const std::string& value, QLineEdit* edit, QComboBox* unit) {
  const bool pixels = value.find("px") != std::string::npos || value.find("PX") != std::string::npos;
  unit->setCurrentIndex(pixels ? 0 : 1);
  edit->setText(
      TableDialogText(pixels ? value.substr(0, value.find_first_of("pP")) : value.substr(0, value.find('%'))));
}

// Joins what ShowScrollSize took apart. An empty edit still yields the bare unit, for example
// "px".
std::string ScrollSize(const QLineEdit* edit, const QComboBox* unit) {
  return TableDialogText(edit) + unit->currentText().toStdString();
}

}  // namespace

Tfrm_tableProperties::Tfrm_tableProperties(const std::vector<std::string>& presets, bool html5, QWidget* parent)
    : TfrmDefaultDialog(parent), html5_(html5) {
  setObjectName("Tfrm_tableProperties");
  setWindowTitle("Table Properties");
  auto* outer = new QHBoxLayout(panelMain);
  pages = TableDialogNamed(new QTabWidget(panelMain), "pages");
  auto* tablePage = new QWidget;
  auto* columns = new QHBoxLayout(tablePage);
  auto* left = new QVBoxLayout;

  auto* presetRow = new QHBoxLayout;
  cb_presets = TableDialogNamed(new QComboBox(panelMain), "cb_presets");
  btn_savepreset = TableDialogNamed(new QPushButton("Save As Preset", panelMain), "btn_savepreset");
  presetRow->addWidget(cb_presets, 1);
  presetRow->addWidget(btn_savepreset);
  left->addLayout(presetRow);

  auto* form = new QFormLayout;
  ed_width = TableDialogNamed(new QLineEdit(panelMain), "ed_width");
  form->addRow("Width", ed_width);
  ed_height = TableDialogNamed(new QLineEdit(panelMain), "ed_height");
  form->addRow("Height", ed_height);
  ed_padding = TableDialogNumber(panelMain, "ed_padding");
  form->addRow("Padding", ed_padding);
  ed_spacing = TableDialogNumber(panelMain, "ed_spacing");
  form->addRow("Spacing", ed_spacing);
  // Runs after addRow, which creates the label that labelForField finds. The spin box is only
  // hidden, not left out, because LoadTable, Form and WirePreview go on using it.
  if (html5_) {
    ed_spacing->hide();
    form->labelForField(ed_spacing)->hide();
  }
  auto* cellBorder = new QHBoxLayout;
  ed_cellborder = TableDialogNumber(panelMain, "ed_cellborder");
  cb_cellborderstyle = TableDialogNamed(new QComboBox(panelMain), "cb_cellborderstyle");
  // The form stores the index into this list, 0 to 4, so a changed order would give stored tables
  // another border style.
  cb_cellborderstyle->addItems({"raised", "lowered", "solid", "dashed", "dotted"});
  ed_cellbordercolor = TableDialogNamed(new QLineEdit(panelMain), "ed_cellbordercolor");
  cellBorder->addWidget(ed_cellborder);
  cellBorder->addWidget(cb_cellborderstyle);
  cellBorder->addWidget(ed_cellbordercolor, 1);
  form->addRow("COLUMNS BORDER", cellBorder);
  left->addLayout(form);

  chb_header = TableDialogNamed(new QCheckBox("First Row Is Header", panelMain), "chb_header");
  chb_firstcolumn = TableDialogNamed(new QCheckBox("First Column Is Header", panelMain), "chb_firstcolumn");
  chb_addcss = TableDialogNamed(new QCheckBox("Add cols and row class names", panelMain), "chb_addcss");
  chb_collapse = TableDialogNamed(new QCheckBox("Collapse Borders", panelMain), "chb_collapse");
  for (QCheckBox* check : {chb_header, chb_firstcolumn, chb_addcss, chb_collapse}) left->addWidget(check);

  group_blocks = TableDialogNamed(new QGroupBox("BLOCKS TABLE", panelMain), "group_blocks");
  auto* blocks = new QFormLayout(group_blocks);
  cb_bordertype = TableDialogNamed(new QComboBox(group_blocks), "cb_bordertype");
  // The list is still empty here, so there is no earlier choice to keep and "None" becomes the
  // current entry.
  FillBlockTypes(presets);
  blocks->addRow("Type", cb_bordertype);
  ed_caption = TableDialogNamed(new QLineEdit(group_blocks), "ed_caption");
  blocks->addRow("Caption", ed_caption);
  cb_captionalign = TableDialogNamed(new QComboBox(group_blocks), "cb_captionalign");
  // Like the effect and roll-over type lists below, this one is carried in the form as an index;
  // new entries can only go at the end without changing what stored numbers mean.
  cb_captionalign->addItems({"left", "right", "center"});
  blocks->addRow("Caption Alignment", cb_captionalign);
  cb_effects = TableDialogNamed(new QComboBox(group_blocks), "cb_effects");
  cb_effects->addItems({"effect:none", "drop-down(initial closed)", "drop-down(initial open)"});
  blocks->addRow("Effect", cb_effects);
  btn_blocksapply = TableDialogNamed(new QPushButton("Apply", group_blocks), "btn_blocksapply");
  blocks->addRow(btn_blocksapply);
  left->addWidget(group_blocks);

  group_scroll = TableDialogNamed(new QGroupBox("SCROLLING TABLE", panelMain), "group_scroll");
  auto* scroll = new QFormLayout(group_scroll);
  scroll->addRow("Height",
                 TableDialogSizeRow(group_scroll, ed_scrheight, cb_scrheightunit, "ed_scrheight", "cb_scrheightunit"));
  scroll->addRow("Width",
                 TableDialogSizeRow(group_scroll, ed_scrwidth, cb_scrwidthunit, "ed_scrwidth", "cb_scrwidthunit"));
  left->addWidget(group_scroll);

  group_rollover = TableDialogNamed(new QGroupBox("ROLL-OVER", panelMain), "group_rollover");
  // The group's own check mark is the roll-over switch that Form reads; Qt disables the controls
  // inside while it is off.
  group_rollover->setCheckable(true);
  auto* rollover = new QFormLayout(group_rollover);
  cb_rotype = TableDialogNamed(new QComboBox(group_rollover), "cb_rotype");
  cb_rotype->addItems({"ROW", "CELL", "Column", "Cross"});
  rollover->addRow("Type", cb_rotype);
  ed_rocolor = TableDialogNamed(new QLineEdit(group_rollover), "ed_rocolor");
  rollover->addRow("Colour", ed_rocolor);
  chb_rofirstrow = TableDialogNamed(new QCheckBox("Exclude First Row", group_rollover), "chb_rofirstrow");
  chb_rofirstcolumn = TableDialogNamed(new QCheckBox("Exclude First Column", group_rollover), "chb_rofirstcolumn");
  rollover->addRow(chb_rofirstrow);
  rollover->addRow(chb_rofirstcolumn);
  left->addWidget(group_rollover);
  left->addStretch(1);
  columns->addLayout(left, 1);

  panels = TableDialogNamed(new props::PanelStack(panelMain), "panels");
  group_background = panels->Add(new props::TBackgroundGroup);
  group_background->setObjectName("group_background");
  group_border = panels->Add(new props::TBorderGroup);
  group_border->setObjectName("group_border");
  group_borderradius = panels->Add(new props::TBorderRadiusGroup);
  group_borderradius->setObjectName("group_borderradius");
  group_tags = TableDialogNamed(new props::TtagsGroup, "group_tags");
  panels->AddWidget(group_tags);
  columns->addWidget(panels, 1);
  pages->addTab(tablePage, "TABLE");
  // BuildRowPage and BuildPreviewSide also set member pointers, which WirePreview uses further
  // down, so both have to run before it.
  pages->addTab(BuildRowPage(), "ROWS CSS LAYOUT");
  outer->addWidget(pages, 3);
  outer->addWidget(BuildPreviewSide(), 2);
  resize(fontMetrics().averageCharWidth() * 190, fontMetrics().height() * 44);

  connect(cb_presets, &QComboBox::activated, this, &Tfrm_tableProperties::ChooseLayoutPreset);
  connect(btn_savepreset, &QPushButton::clicked, this, &Tfrm_tableProperties::SaveLayoutPreset);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  WirePreview();
  FillLayoutPresets();
}

// Called by the constructor and again whenever a box preset is saved while the dialog is open. The
// chosen text has to be read before clear() empties the list.
void Tfrm_tableProperties::FillBlockTypes(const std::vector<std::string>& presets) {
  // By name: a preset saved meanwhile may take the place of the chosen one.
  const QString chosen = cb_bordertype->currentText();
  cb_bordertype->clear();
  cb_bordertype->addItems({"None", "Type I", "Type II", "Type III"});
  for (const std::string& preset : presets) cb_bordertype->addItem(TableDialogText(preset));
  // findText returns -1 when the chosen name is gone, and max turns that into 0, the "None" entry.
  // With "Type II" chosen it finds 2 again, however many presets follow.
  cb_bordertype->setCurrentIndex(std::max(0, cb_bordertype->findText(chosen)));
}

// The first line of the list becomes the resting entry: it is made current here, and
// ChooseLayoutPreset ignores index 0.
void Tfrm_tableProperties::FillLayoutPresets() {
  cb_presets->clear();
  int userCount = 0;
  for (const std::string& line : SplitTextLines(LoadPresetList(kTableLayoutPresets, userCount)))
    if (!line.empty()) cb_presets->addItem(TableDialogText(line));
  cb_presets->setCurrentIndex(0);
}

// Runs on the user's choice only, since activated is not emitted when code changes the index. It
// changes the dialog and its clone, not the caller's table.
void Tfrm_tableProperties::ChooseLayoutPreset(int index) {
  if (index <= 0 || !working_) return;
  const std::string text = LoadPreset(kTableLayoutPresets, cb_presets->itemText(index).toStdString(), PresetMedia);
  // The name has been read by now, so the list can go back to its resting entry.
  cb_presets->setCurrentIndex(0);
  // Such an answer is no layout and must not reach LoadTable. Of these answers only kManageReset
  // calls for reading the list again.
  if (text.find("MANAGE:") != std::string::npos) {
    if (text == kManageReset) FillLayoutPresets();
    return;
  }
  // A preset holds the table parameters, then "##", then layout keys that begin with "&". In
  // "p##&k" the mark is found at 1, so the keys are "&k" from position 3 and the parameters are
  // "p". Without the mark, the whole text is taken as parameters and the clone's layout stays.
  const size_t keys = text.find("##&");
  if (keys != std::string::npos) ApplyTableLayoutKeys(text.substr(keys + 2), *working_);
  // LoadTable replaces working_ and then goes on reading the table passed to it. Passing *working_
  // itself would leave it reading a destroyed object, hence the separate copy that lives until the
  // call returns.
  const std::unique_ptr<richdoc::Table> shown = working_->Clone();
  LoadTable(text.substr(0, keys), *shown);
  // Needed although some setters in LoadTable emit signals that rebuild the preview: only now do
  // all controls hold the new layout.
  BuildPreview();
}

void Tfrm_tableProperties::SaveLayoutPreset() {
  if (!working_) return;
  const TablePropertiesForm form = Form();
  const std::unique_ptr<richdoc::Table> table = working_->Clone();
  // The form goes onto a clone, so saving a preset leaves working_ as it was loaded.
  ApplyTablePropertiesForm(form, *table);
  // Writes the form that ChooseLayoutPreset splits at "##"; the two have to change together.
  SavePresetAs(kTableLayoutPresets, TableParamsOf(form) + "##" + TableLayoutKeys(*table), PresetMedia, true);
  FillLayoutPresets();
}

// Fills every page of the dialog from the parameters and the table. Before the dialog is shown,
// the signals its setters emit have no effect on the preview, as previewShown_ is still false.
void Tfrm_tableProperties::LoadTable(const std::string& params, const richdoc::Table& table) {
  const int builtIn = 4;  // "None" and the three kinds come before the presets
  working_ = table.Clone();
  // Turns a box preset's name into its place in the list. Names are looked up among the presets
  // only: a match below 4 is a built-in kind and counts as not found, as does -1, and both give 0,
  // "None". The list therefore has to be filled before a table is loaded.
  loaded_ = ReadTablePropertiesForm(params, table, [this](const std::string& name) {
    const int at = cb_bordertype->findText(TableDialogText(name));
    return at >= builtIn ? at : 0;
  });
  const TablePropertiesForm& f = loaded_;
  ed_width->setText(TableDialogText(f.width));
  ed_height->setText(TableDialogText(f.height));
  ed_padding->setValue(f.padding);
  // An html5 page has no spacing control to show, so the value is held at 0 here and in Form.
  ed_spacing->setValue(html5_ ? 0 : f.spacing);
  ed_cellborder->setValue(f.cellBorderWidth);
  // A number outside the list falls back to 2, "solid", instead of leaving the combo box without a
  // current entry.
  cb_cellborderstyle->setCurrentIndex(f.cellBorderStyle >= 0 && f.cellBorderStyle <= 4 ? f.cellBorderStyle : 2);
  ed_cellbordercolor->setText(TableDialogText(f.cellBorderColour));
  chb_header->setChecked(f.firstRowHeader);
  chb_firstcolumn->setChecked(f.firstColumnHeader);
  chb_addcss->setChecked(f.addCss);
  chb_collapse->setChecked(f.collapseBorders);

  // The position may lie past the end of the present list, for instance 6 in a list of five
  // entries; "None" is shown then.
  cb_bordertype->setCurrentIndex(f.boxPosition < cb_bordertype->count() ? f.boxPosition : 0);
  ed_caption->setText(TableDialogText(f.caption));
  cb_captionalign->setCurrentIndex(f.captionAlign >= 0 && f.captionAlign <= 2 ? f.captionAlign : 0);
  cb_effects->setCurrentIndex(f.boxEffect);

  group_scroll->setVisible(f.scrollable);
  ShowScrollSize(f.scrollHeight, ed_scrheight, cb_scrheightunit);
  ShowScrollSize(f.scrollWidth, ed_scrwidth, cb_scrwidthunit);

  group_rollover->setChecked(f.rollover);
  cb_rotype->setCurrentIndex(f.rolloverType);
  // A table without roll-over shows black, so that switching the group on starts from a usable
  // colour.
  ed_rocolor->setText(TableDialogText(f.rollover ? f.rolloverColour : "000000"));
  chb_rofirstrow->setChecked(f.rolloverSkipFirstRow);
  chb_rofirstcolumn->setChecked(f.rolloverSkipFirstColumn);

  group_tags->SetParams(params);
  group_tags->TagAttributes->setText(TableDialogText(f.tableTag));
  // A table without background CSS is shown from its separate image, repeat, position and colour
  // values; if there is CSS, it alone fills the panel.
  if (f.backgroundCss.empty()) {
    group_background->ResetAlpha();
    group_background->BgImage->setText(TableDialogText(f.backgroundImage));
    group_background->SetRepeatText(f.backgroundRepeat);
    group_background->SetPositionText(f.backgroundPosition);
    group_background->ResetGradient();
    group_background->BgColor->setText(TableDialogText(f.backgroundColour));
  } else {
    group_background->LoadFromCss(f.backgroundCss);
  }
  if (!f.radiusCss.empty()) group_borderradius->LoadFromCss(f.radiusCss);
  // The same choice for the border: without CSS, one width, colour and style are shown for all
  // sides.
  if (f.borderCss.empty()) {
    group_border->ResetAlpha();
    group_border->BorderAll->setChecked(true);
    group_border->BorderSize->setText(TableDialogText(f.borderWidth));
    group_border->BorderColor->setText(TableDialogText(f.borderColour));
    group_border->BorderStyle->setCurrentText(TableDialogText(f.borderStyle));
  } else {
    group_border->LoadFromCss(f.borderCss);
  }
  // The rows' styles are replaced before their controls are filled. LoadRowStyle is called
  // directly, because ShowRowPage would first store the controls' old values over the styles just
  // loaded.
  rowStyles_ = f.rowStyles;
  chb_usecss->setChecked(f.useCssLayout);
  LoadRowStyle(sheet_);
}

// Collects the dialog's present state without changing it, so the preview and preset saving can
// call it at any time.
TablePropertiesForm Tfrm_tableProperties::Form() const {
  // Starts from the loaded form, so that values without a control of their own come back
  // unchanged.
  TablePropertiesForm f = loaded_;
  f.width = TableDialogText(ed_width);
  f.height = TableDialogText(ed_height);
  f.padding = ed_padding->value();
  f.spacing = html5_ ? 0 : ed_spacing->value();
  f.cellBorderWidth = ed_cellborder->value();
  f.cellBorderStyle = cb_cellborderstyle->currentIndex();
  f.cellBorderColour = TableDialogText(ed_cellbordercolor);
  f.firstRowHeader = chb_header->isChecked();
  f.firstColumnHeader = chb_firstcolumn->isChecked();
  f.addCss = chb_addcss->isChecked();
  f.collapseBorders = chb_collapse->isChecked();

  f.boxPosition = cb_bordertype->currentIndex();
  f.boxName = cb_bordertype->currentText().toStdString();
  // Read directly and not through TableDialogText, so blanks around the caption are kept.
  f.caption = ed_caption->text().toStdString();
  f.captionAlign = cb_captionalign->currentIndex();
  f.boxEffect = cb_effects->currentIndex();
  // The scroll group is hidden for other tables; their stored sizes stay as loaded instead of
  // being replaced by the hidden boxes' text.
  if (f.scrollable) {
    f.scrollHeight = ScrollSize(ed_scrheight, cb_scrheightunit);
    f.scrollWidth = ScrollSize(ed_scrwidth, cb_scrwidthunit);
  }
  f.rollover = group_rollover->isChecked();
  f.rolloverType = cb_rotype->currentIndex();
  f.rolloverColour = TableDialogText(ed_rocolor);
  f.rolloverSkipFirstRow = chb_rofirstrow->isChecked();
  f.rolloverSkipFirstColumn = chb_rofirstcolumn->isChecked();

  f.tagParams = group_tags->GetParams();
  f.tableTag = TableDialogText(group_tags->TagAttributes);
  // The separate values are returned beside the CSS read below, because LoadTable falls back on
  // them when the CSS is empty.
  f.backgroundColour = TableDialogText(group_background->BgColor);
  f.backgroundImage = TableDialogText(group_background->BgImage);
  f.backgroundRepeat = group_background->bgRepeat->currentText().toStdString();
  f.backgroundPosition = group_background->bgPosition->currentText().toStdString();
  f.backgroundCss = group_background->GetCss();
  f.radiusCss = group_borderradius->GetCss();
  f.borderCss = group_border->GetCss();
  f.borderWidth = TableDialogText(group_border->BorderSize);
  f.borderStyle = group_border->BorderStyle->currentText().toStdString();
  f.borderColour = TableDialogText(group_border->BorderColor);
  f.useCssLayout = chb_usecss->isChecked();
  // The row page on show may hold edits that ShowRowPage has not stored yet. They are merged into
  // the returned text only; rowStyles_ itself stays unchanged.
  f.rowStyles = WriteTableRowStyle(rowStyles_, sheet_, ShownRowStyle());
  // isHidden tells whether the pages themselves were hidden, while isVisible would also be false
  // once the dialog has closed, which is when the caller reads the form. Without a preview the
  // loaded value stays.
  if (preview_.render) f.settingsShown = !pages->isHidden();
  return f;
}

}  // namespace vlm
