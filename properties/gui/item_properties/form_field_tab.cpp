/*
 * Builds the form field tab as a stack of panels, fills it from a FormFieldView and reads parts of
 * it back in the page's encoding. The constructor creates each panel once; Load then hides or
 * shows panels and single rows to suit the kind of field, so one tab serves them all. Load also
 * keeps the encoding and the name's editable state, which PageText, GridRows and the "Locked" box
 * use afterwards. Signal handlers keep dependent boxes in step while the user edits, and Load is
 * ordered so that the view's values win over them.
 */
#include "properties/gui/item_properties/form_field_tab.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vlm::props {
namespace {

// Where "Parameters List" points: the date format characters.
constexpr char kDateFormatReference[] = "https://www.php.net/manual/en/datetime.format.php";

template <typename W>
W* FieldTabNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Returns the panel and hands its new layout back through form, replacing whatever form pointed
// to. Load relies on the layout being a QFormLayout when it casts a panel's layout.
QWidget* FieldTabPanel(QWidget* parent, const char* name, QFormLayout*& form) {
  auto* panel = FieldTabNamed(new QWidget(parent), name);
  form = new QFormLayout(panel);
  form->setContentsMargins(0, 0, 0, 0);
  return panel;
}

// Field names become names in the form's markup and its script: letters,
// digits, "-", "_", "[" and "]"; a typed blank becomes "_".
class FormFieldNameValidator final : public QRegularExpressionValidator {
 public:
  // The validator matches the whole text against the pattern, and the "*" lets an empty name pass
  // too.
  explicit FormFieldNameValidator(QObject* parent)
      : QRegularExpressionValidator(QRegularExpression("[-A-Za-z0-9_\\[\\]]*"), parent) {}
  // Called by the line edit when editing ends on text that isn't acceptable.
  void fixup(QString& input) const override { input.replace(' ', '_'); }
  State validate(QString& input, int& pos) const override {
    // One character is swapped for one, so the length and the cursor position stay right: "first
    // name" becomes "first_name" while it is typed.
    input.replace(' ', '_');
    return QRegularExpressionValidator::validate(input, pos);
  }
};

}  // namespace

FormFieldTab::FormFieldTab(QWidget* parent) : QWidget(parent) {
  setObjectName("tab_formobject");
  auto* column = new QVBoxLayout(this);
  // The build methods must all run before the loop below, which reads the panel pointers they set.
  // The order of the loop, not of these calls, decides how the panels are stacked.
  BuildNamePanel();
  BuildCaptionPanel();
  BuildValuePanels();
  BuildEditSettings();
  BuildButtonPanels();
  BuildValuesGrid();
  for (QWidget* panel : {panel_name, panel_field_caption, panel_buttontype, panel_events, panel_value, panel_defValue,
                         panel_EditsSettings, panel_values, panel_target})
    column->addWidget(panel);
  column->addStretch();
}

void FormFieldTab::BuildNamePanel() {
  QFormLayout* form;
  panel_name = FieldTabPanel(this, "panel_name", form);
  ed_fieldName = FieldTabNamed(new QLineEdit(panel_name), "ed_fieldName");
  ed_fieldName->setValidator(new FormFieldNameValidator(ed_fieldName));
  ed_fieldName->setToolTip(
      "Name of field (required) --> name of field is used as reference of field when submitting forms. Do not change "
      "name for database fields --> use Friendly Name if you need different name in form results.");
  chb_locked = FieldTabNamed(new QCheckBox("Locked", panel_name), "chb_locked");
  // Set before the toggled signal is connected, so the handler doesn't run here; Load later
  // applies the lock to the name field.
  chb_locked->setChecked(true);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(ed_fieldName, 1);
  nameRow->addWidget(chb_locked);
  form->addRow("Field Name", nameRow);
  lab_areatype = new QLabel("Type", panel_name);
  cmb_areatype = FieldTabNamed(new QComboBox(panel_name), "cmb_areatype");
  cmb_areatype->addItems({"editor", "single line", "check box", "radiobutton"});
  form->addRow(lab_areatype, cmb_areatype);
  chb_earea_adminonly = FieldTabNamed(new QCheckBox("Admin only", panel_name), "chb_earea_adminonly");
  chb_earea_global = FieldTabNamed(new QCheckBox("Global", panel_name), "chb_earea_global");
  chb_earea_gallery = FieldTabNamed(new QCheckBox("Gallery (max 1 gallery/page)", panel_name), "chb_earea_gallery");
  chb_contentbuilder = FieldTabNamed(new QCheckBox("Content Builder (max 1/page)", panel_name), "chb_contentbuilder");
  for (QCheckBox* box : {chb_earea_adminonly, chb_earea_global, chb_earea_gallery, chb_contentbuilder})
    form->addRow(box);
  // Unlocking alone doesn't open the field: it stays disabled while nameEditable_, kept from the
  // last Load, is false. With nameEditable_ true, clearing the box makes the name writable and
  // enabled at once.
  connect(chb_locked, &QCheckBox::toggled, this, [this](bool locked) {
    ed_fieldName->setReadOnly(locked);
    ed_fieldName->setEnabled(!locked && nameEditable_);
  });
  // A global area is kept by the administrator.
  connect(chb_earea_global, &QCheckBox::clicked, this, [this](bool on) {
    // This hangs on clicked rather than toggled, so only the user's click forces "Admin only";
    // Load can set the two boxes independently. Clearing "Global" leaves "Admin only" as it is.
    if (on) chb_earea_adminonly->setChecked(true);
  });
  connect(chb_contentbuilder, &QCheckBox::toggled, this, &FormFieldTab::UpdateEditableAreaChecks);
}

void FormFieldTab::BuildCaptionPanel() {
  QFormLayout* form;
  panel_field_caption = FieldTabPanel(this, "panel_field_caption", form);
  chb_UseCombobox = FieldTabNamed(new QCheckBox("use combobox", panel_field_caption), "chb_UseCombobox");
  form->addRow(chb_UseCombobox);
  lab_caption = new QLabel("Caption", panel_field_caption);
  ed_formbtncaption = FieldTabNamed(new QLineEdit(panel_field_caption), "ed_formbtncaption");
  form->addRow(lab_caption, ed_formbtncaption);
  cmb_comboFieldName = FieldTabNamed(new QComboBox(panel_field_caption), "cmb_comboFieldName");
  cmb_comboFieldName->setEditable(true);
  // The blank entry comes first, so the box starts out with no field chosen.
  cmb_comboFieldName->addItem(" ");
  form->addRow("Combobox Values Field", cmb_comboFieldName);
  // Follows changes of the box only; Load sets the enabled state itself for the case where the
  // check doesn't change.
  connect(chb_UseCombobox, &QCheckBox::toggled, cmb_comboFieldName, &QWidget::setEnabled);
}

void FormFieldTab::BuildValuePanels() {
  QFormLayout* form;
  panel_value = FieldTabPanel(this, "panel_value", form);
  memo_defaultValue = FieldTabNamed(new QPlainTextEdit(panel_value), "memo_defaultValue");
  memo_defaultValue->setFixedHeight(64);
  form->addRow("Value", memo_defaultValue);

  // From here form belongs to the second panel, so the rows that follow land in panel_defValue.
  panel_defValue = FieldTabPanel(this, "panel_defValue", form);
  label_value = new QLabel("Default Value", panel_defValue);
  cmb_defaultvalue = FieldTabNamed(new QComboBox(panel_defValue), "cmb_defaultvalue");
  form->addRow(label_value, cmb_defaultvalue);
  cmb_pickerFormat = FieldTabNamed(new QComboBox(panel_defValue), "cmb_pickerFormat");
  cmb_pickerFormat->setEditable(true);
  cmb_pickerFormat->addItems({"mm/dd/yy", "yy-mm-dd", "d M, y", "d MM, y", "DD, d MM, yy"});
  // With this policy the actions added to the widget become its context menu, without a handler
  // for the menu itself.
  cmb_pickerFormat->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* reference = new QAction("Parameters List", cmb_pickerFormat);
  cmb_pickerFormat->addAction(reference);
  connect(reference, &QAction::triggered, this, [] { QDesktopServices::openUrl(QUrl(kDateFormatReference)); });
  form->addRow(cmb_pickerFormat);
}

void FormFieldTab::BuildEditSettings() {
  QFormLayout* form;
  panel_EditsSettings = FieldTabPanel(this, "panel_EditsSettings", form);
  // One validator serves both the width and the height; the panel owns it, so it lives as long as
  // the two edits. It holds typed text to whole numbers from 0 to 99999.
  auto* digits = new QIntValidator(0, 99999, panel_EditsSettings);
  ud_inp_size = FieldTabNamed(new QSpinBox(panel_EditsSettings), "ud_inp_size");
  ud_inp_size->setRange(0, 999);
  form->addRow("Cols", ud_inp_size);
  ed_inp_width = FieldTabNamed(new QLineEdit(panel_EditsSettings), "ed_inp_width");
  ed_inp_width->setValidator(digits);
  form->addRow("Width (px)", ed_inp_width);
  ed_inp_height = FieldTabNamed(new QLineEdit(panel_EditsSettings), "ed_inp_height");
  ed_inp_height->setValidator(digits);
  form->addRow("Height (px)", ed_inp_height);
  lab_maxLength = new QLabel("Max Length", panel_EditsSettings);
  ud_maxLength = FieldTabNamed(new QSpinBox(panel_EditsSettings), "ud_maxLength");
  ud_maxLength->setRange(0, 99999);
  chb_multiple = FieldTabNamed(new QCheckBox("MULTIPLE", panel_EditsSettings), "chb_multiple");
  auto* lengthRow = new QHBoxLayout;
  lengthRow->addWidget(ud_maxLength, 1);
  lengthRow->addWidget(chb_multiple);
  form->addRow(lab_maxLength, lengthRow);
  ud_inp_rows = FieldTabNamed(new QSpinBox(panel_EditsSettings), "ud_inp_rows");
  ud_inp_rows->setRange(0, 999);
  form->addRow("Rows", ud_inp_rows);
  chb_properties_fieldrequired =
      FieldTabNamed(new QCheckBox("Field Is Required", panel_EditsSettings), "chb_properties_fieldrequired");
  chb_multifilesupload =
      FieldTabNamed(new QCheckBox("Multiple files upload", panel_EditsSettings), "chb_multifilesupload");
  chb_properties_fieldisemail =
      FieldTabNamed(new QCheckBox("Validate as E-mail ", panel_EditsSettings), "chb_properties_fieldisemail");
  for (QCheckBox* box : {chb_properties_fieldrequired, chb_multifilesupload, chb_properties_fieldisemail})
    form->addRow(box);
  // More than one visible row lets a list take several choices.
  connect(ud_maxLength, &QSpinBox::valueChanged, this, [this](int value) {
    // isVisibleTo(this) asks whether the box is hidden within this tab, not whether it is on
    // screen, so the answer is right even before the dialog is shown. Going from 3 to 1 disables
    // the box and clears it; going back to 3 enables it again but leaves it cleared.
    chb_multiple->setEnabled(chb_multiple->isVisibleTo(this) && value > 1);
    if (value == 1) chb_multiple->setChecked(false);
  });
}

void FormFieldTab::BuildButtonPanels() {
  QFormLayout* form;
  panel_buttontype = FieldTabPanel(this, "panel_buttontype", form);
  cmb_buttontype = FieldTabNamed(new QComboBox(panel_buttontype), "cmb_buttontype");
  // Load finds the type by its text, so these entries must match the view's buttonType values
  // exactly.
  cmb_buttontype->addItems({"submit", "reset", "button", "subscribe", "unsubscribe"});
  form->addRow("Type", cmb_buttontype);

  panel_events = FieldTabPanel(this, "panel_events", form);
  form->addRow(new QLabel("Tag Attributes (Advanced Users Only)", panel_events));
  ed_events = FieldTabNamed(new QLineEdit(panel_events), "ed_events");
  form->addRow(ed_events);
  ed_inp_title = FieldTabNamed(new QLineEdit(panel_events), "ed_inp_title");
  form->addRow("Title", ed_inp_title);
  ed_friendly_name = FieldTabNamed(new QLineEdit(panel_events), "ed_friendly_name");
  form->addRow("Friendly Name", ed_friendly_name);
  ed_inp_id = FieldTabNamed(new QLineEdit(panel_events), "ed_inp_id");
  form->addRow("Id", ed_inp_id);

  panel_target = FieldTabPanel(this, "panel_target", form);
  cmb_fieldTarget = FieldTabNamed(new QComboBox(panel_target), "cmb_fieldTarget");
  cmb_fieldTarget->setEditable(true);
  // Load's targetIndex counts in this order: 0 is the blank, 1 "Whole page", 2 "New Window". The
  // box is editable so that another target can be typed.
  cmb_fieldTarget->addItems({" ", "Whole page", "New Window"});
  form->addRow("Target", cmb_fieldTarget);
}

void FormFieldTab::BuildValuesGrid() {
  QFormLayout* form;
  panel_values = FieldTabPanel(this, "panel_values", form);
  // Column 0 holds the text and column 1 the value; Load and GridRows use the same order.
  sg_values = FieldTabNamed(new QTableWidget(0, 2, panel_values), "sg_values");
  sg_values->setHorizontalHeaderLabels({"Text", "Value"});
  sg_values->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  sg_values->setMinimumHeight(140);
  sg_values->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* insertLine = new QAction("Insert line", sg_values);
  auto* deleteLine = new QAction("Delete Line", sg_values);
  sg_values->addAction(insertLine);
  sg_values->addAction(deleteLine);
  connect(insertLine, &QAction::triggered, this, &FormFieldTab::InsertGridLine);
  connect(deleteLine, &QAction::triggered, this, &FormFieldTab::DeleteGridLine);
  form->addRow(new QLabel("Values", panel_values));
  form->addRow(sg_values);
}

void FormFieldTab::InsertGridLine() {
  const int row = sg_values->currentRow();
  // The new line goes above the current one; with no current cell, currentRow gives -1 and the
  // line is added at the end.
  sg_values->insertRow(row < 0 ? sg_values->rowCount() : row);
}

void FormFieldTab::DeleteGridLine() {
  const int row = sg_values->currentRow();
  // Without a current row there is nothing to delete.
  if (row >= 0) sg_values->removeRow(row);
}

// Content Builder shuts out the gallery and global choices. The two boxes are only disabled: a
// check they already have stays and shows again when the builder is switched off.
void FormFieldTab::UpdateEditableAreaChecks() {
  const bool builder = chb_contentbuilder->isChecked();
  chb_earea_gallery->setEnabled(!builder);
  chb_earea_global->setEnabled(!builder);
}

// Uses the encoding from the last Load, so text read back goes into the same encoding the field
// came in.
std::string FormFieldTab::PageText(const QString& text) const { return MemoToPageText(text, encoding_); }

// Collects the grid from top to bottom and drops lines where both cells are empty. Lines "Red" /
// "", "" / "" and "Blue" / "b" give two pairs, ("Red", "") and ("Blue", "b").
std::vector<std::pair<std::string, std::string>> FormFieldTab::GridRows() const {
  std::vector<std::pair<std::string, std::string>> rows;
  const auto cell = [this](int row, int column) {
    // A line put in by InsertGridLine has no items until something is typed, so a null item counts
    // as an empty cell.
    const QTableWidgetItem* item = sg_values->item(row, column);
    return item ? PageText(item->text()) : std::string();
  };
  for (int row = 0; row < sg_values->rowCount(); ++row)
    if (!cell(row, 0).empty() || !cell(row, 1).empty()) rows.emplace_back(cell(row, 0), cell(row, 1));
  return rows;
}

void FormFieldTab::Load(const FormFieldView& view, const PageTextEncoding& encoding,
                        const RequestListEntries& requestList) {
  // Stored before anything else, because the memo helper below and later calls of PageText read
  // it.
  encoding_ = encoding;
  const auto memo = [&](const std::string& text) { return PageTextToMemo(text, encoding_); };
  const FormFieldPanels& p = view.panels;
  // Hidden panels still get their values below, so nothing from the previously loaded field stays
  // behind in them.
  panel_values->setVisible(p.valuesGrid);
  panel_events->setVisible(p.tagAttributes);
  panel_buttontype->setVisible(p.buttonType);
  panel_EditsSettings->setVisible(p.editSettings);
  chb_multifilesupload->setVisible(p.multipleUpload);
  panel_defValue->setVisible(p.defaultValue);
  panel_value->setVisible(p.value);
  panel_field_caption->setVisible(p.caption);
  panel_target->setVisible(p.target);
  ed_friendly_name->setEnabled(view.nameEditable);

  ed_events->setText(memo(view.events));
  ed_inp_title->setText(memo(view.title));
  ed_inp_id->setText(memo(view.id));
  ed_friendly_name->setText(memo(view.friendlyName));
  memo_defaultValue->setPlainText(memo(view.valueText));
  label_value->setText(QString::fromStdString(view.defaultLabel));
  cmb_defaultvalue->clear();
  // A named request list takes the place of the view's own entries. Its entries are read as UTF-8,
  // while the view's entries are in the page's encoding and go through memo.
  if (!view.requestList.listName.empty()) {
    for (const std::string& entry : requestList.entries) cmb_defaultvalue->addItem(QString::fromStdString(entry));
    cmb_defaultvalue->setCurrentIndex(requestList.selected);
  } else {
    for (const std::string& entry : view.defaultEntries) cmb_defaultvalue->addItem(memo(entry));
    // The first entry added to an empty combo box becomes current by itself, so the index has to
    // be set explicitly; -1 leaves none chosen.
    cmb_defaultvalue->setCurrentIndex(view.defaultIndex);
  }
  cmb_pickerFormat->setVisible(view.pickerFormatShown);
  cmb_pickerFormat->setEditText(QString::fromStdString(view.pickerFormat));
  // Empties the grid, which also deletes its items, so loading twice doesn't pile up lines.
  sg_values->setRowCount(0);
  for (const auto& [text, value] : view.gridRows) {
    // The row count before the insertion is the index of the new last line: with two lines
    // present, the new one is row 2. The table takes ownership of the items set into it.
    const int row = sg_values->rowCount();
    sg_values->insertRow(row);
    sg_values->setItem(row, 0, new QTableWidgetItem(memo(text)));
    sg_values->setItem(row, 1, new QTableWidgetItem(memo(value)));
  }
  // A type that isn't in the list gives -1 and leaves the box without a choice.
  cmb_buttontype->setCurrentIndex(cmb_buttontype->findText(QString::fromStdString(view.buttonType)));
  ed_formbtncaption->setText(memo(view.caption));
  // A negative index means the target isn't one of the fixed entries, and its text is shown in the
  // edit part instead.
  if (view.targetIndex >= 0)
    cmb_fieldTarget->setCurrentIndex(view.targetIndex);
  else
    cmb_fieldTarget->setEditText(QString::fromStdString(view.targetText));

  // A bookmark list's caption row names the field its combo box lists.
  auto* captionRows = static_cast<QFormLayout*>(panel_field_caption->layout());
  // Hiding goes by row, so a field's label disappears together with it. A bookmark list shows the
  // combo box rows, any other field the plain caption; the two are never shown together.
  captionRows->setRowVisible(chb_UseCombobox, view.bookmarkList);
  captionRows->setRowVisible(cmb_comboFieldName, view.bookmarkList);
  captionRows->setRowVisible(ed_formbtncaption, !view.bookmarkList);
  chb_UseCombobox->setChecked(view.useCombo);
  // Needed beside the signal connection, since setChecked sends nothing when the state is already
  // the same.
  cmb_comboFieldName->setEnabled(view.useCombo);
  if (const int at = cmb_comboFieldName->findText(QString::fromStdString(view.comboField)); at >= 0)
    cmb_comboFieldName->setCurrentIndex(at);
  else
    cmb_comboFieldName->setEditText(memo(view.comboField));

  auto* settingRows = static_cast<QFormLayout*>(panel_EditsSettings->layout());
  // The four size rows are switched one by one, because a kind of field may use some of them and
  // not others.
  settingRows->setRowVisible(ed_inp_width, view.widthShown);
  settingRows->setRowVisible(ed_inp_height, view.heightShown);
  settingRows->setRowVisible(ud_inp_size, view.colsShown);
  settingRows->setRowVisible(ud_inp_rows, view.rowsShown);
  ed_inp_width->setText(QString::fromStdString(view.width));
  ed_inp_height->setText(QString::fromStdString(view.height));
  ud_inp_size->setValue(view.cols);
  ud_inp_rows->setValue(view.rows);
  lab_maxLength->setText(QString::fromStdString(view.maxLengthLabel));
  ud_maxLength->setEnabled(view.maxLengthEnabled);
  // Setting the number can run the valueChanged handler, which enables, disables or clears
  // "MULTIPLE". The lines for that box therefore come afterwards, so that the view's values have
  // the last word.
  ud_maxLength->setValue(view.maxLength);
  chb_multiple->setVisible(view.multipleShown);
  chb_multiple->setEnabled(view.multipleEnabled);
  chb_multiple->setChecked(view.multiple);
  chb_multifilesupload->setChecked(view.multiFilesUpload);
  chb_properties_fieldrequired->setChecked(view.required);
  chb_properties_fieldrequired->setEnabled(view.requiredEnabled);
  chb_properties_fieldisemail->setChecked(view.isEmail);
  chb_properties_fieldisemail->setEnabled(view.isEmailEnabled);

  auto* nameRows = static_cast<QFormLayout*>(panel_name->layout());
  // The area rows share the name panel, which itself stays visible for every field; they are
  // hidden singly when the view has no use for them.
  nameRows->setRowVisible(cmb_areatype, view.areaTypeShown);
  nameRows->setRowVisible(chb_earea_adminonly, view.editableArea);
  nameRows->setRowVisible(chb_earea_global, view.editableArea);
  nameRows->setRowVisible(chb_earea_gallery, view.galleryShown);
  nameRows->setRowVisible(chb_contentbuilder, view.galleryShown);
  chb_earea_adminonly->setChecked(view.adminOnly);
  chb_earea_global->setChecked(view.global);
  chb_earea_gallery->setChecked(view.gallery);
  chb_contentbuilder->setChecked(view.contentBuilder);
  cmb_areatype->setCurrentIndex(view.areaType);
  // Called directly because the toggled signal stays silent when the builder box already had the
  // loaded state.
  UpdateEditableAreaChecks();

  nameEditable_ = view.nameEditable;
  ed_fieldName->setText(memo(view.fieldName));
  // Load doesn't change the check of the "Locked" box: the lock stays as the user left it from one
  // field to the next and is only applied to the new name here.
  ed_fieldName->setReadOnly(chb_locked->isChecked());
  // The same rule as in the toggled handler: the name is enabled only when the view allows it and
  // the lock is off.
  ed_fieldName->setEnabled(nameEditable_ && !chb_locked->isChecked());
  chb_locked->setEnabled(view.lockedEnabled);
  IsEmailField = view.isEmailField;
}

}  // namespace vlm::props
