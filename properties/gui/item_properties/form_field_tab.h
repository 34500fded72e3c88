// The form-field tab of the item properties dialog: a form field's name,
// caption, values, default, size and checks, a form or shop button's
// caption, type and target, a bookmark list's combo field and an editable
// area's kind. The panels shown follow the field's kind (FormFieldView);
// the caller reads the controls after OK.
#pragma once
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "properties/core/item_properties/form_field_view.h"
#include "properties/gui/html_editors/page_text_memo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

namespace vlm::props {

class FormFieldTab : public QWidget {
  Q_OBJECT

 public:
  explicit FormFieldTab(QWidget* parent = nullptr);

  // RequestList fills a predefined list (country, state, county) from the
  // project's, the template's or the program's request.ini.
  void Load(const FormFieldView& view, const PageTextEncoding& encoding, const RequestListEntries& requestList);

  // The grid's rows as page texts; empty rows left out.
  std::vector<std::pair<std::string, std::string>> GridRows() const;
  // A control's text as the page's 8-bit text.
  std::string PageText(const QString& text) const;

  QWidget* panel_name;
  QLineEdit* ed_fieldName;
  QCheckBox* chb_locked;
  QLabel* lab_areatype;
  QComboBox* cmb_areatype;
  QCheckBox* chb_earea_adminonly;
  QCheckBox* chb_earea_global;
  QCheckBox* chb_earea_gallery;
  QCheckBox* chb_contentbuilder;
  QWidget* panel_field_caption;
  QLabel* lab_caption;
  QLineEdit* ed_formbtncaption;
  QCheckBox* chb_UseCombobox;
  QComboBox* cmb_comboFieldName;
  QWidget* panel_value;
  QPlainTextEdit* memo_defaultValue;
  QWidget* panel_defValue;
  QLabel* label_value;
  QComboBox* cmb_defaultvalue;
  QComboBox* cmb_pickerFormat;
  QWidget* panel_EditsSettings;
  QSpinBox* ud_inp_size;
  QLineEdit* ed_inp_width;
  QLineEdit* ed_inp_height;
  QLabel* lab_maxLength;
  QSpinBox* ud_maxLength;
  QSpinBox* ud_inp_rows;
  QCheckBox* chb_properties_fieldrequired;
  QCheckBox* chb_multiple;
  QCheckBox* chb_multifilesupload;
  QCheckBox* chb_properties_fieldisemail;
  QWidget* panel_buttontype;
  QComboBox* cmb_buttontype;
  QWidget* panel_events;
  QLineEdit* ed_events;
  QLineEdit* ed_inp_title;
  QLineEdit* ed_friendly_name;
  QLineEdit* ed_inp_id;
  QWidget* panel_values;
  QTableWidget* sg_values;
  QWidget* panel_target;
  QComboBox* cmb_fieldTarget;

  bool IsEmailField = false;

 private:
  void BuildNamePanel();
  void BuildCaptionPanel();
  void BuildValuePanels();
  void BuildEditSettings();
  void BuildButtonPanels();
  void BuildValuesGrid();
  // "Content Builder" takes the page alone: no gallery, not global.
  void UpdateEditableAreaChecks();
  void InsertGridLine();
  void DeleteGridLine();

  PageTextEncoding encoding_;
  bool nameEditable_ = true;
};

}  // namespace vlm::props
