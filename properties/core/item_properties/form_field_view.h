// What the item properties dialog shows for a form field, a form or shop
// button, a bookmark list or an editable area, read from the object's tag:
// which panels the kind has and the values they start with. Texts stay in
// the page's 8-bit form, URL-decoded.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vlm::props {

struct FormFieldContext {
  std::string kind;  // the object type: "EDIT", "LIST", "FORMBUTTON", ...
  int pageType = 0;
  bool loginForm = false;  // the login form page of the forms dialog
  bool miniEditor = false;
  std::string emailFieldName;  // the page's e-mail field, for form pages
  std::string languageCode;    // the page language's code, for localized country lists
};

struct FormFieldPanels {
  bool valuesGrid = false, tagAttributes = false, buttonType = false, editSettings = false, multipleUpload = false,
       defaultValue = false, value = false, caption = false, target = false;
};

// A predefined list read from request.ini: the list's section and what it
// should stand on.
struct RequestListSource {
  std::string listName;  // "" when the field has none
  std::string region, selectText, defaultText;
};

struct FormFieldView {
  FormFieldPanels panels;
  std::string subtype;
  bool nameEditable = true;  // field and friendly name edits
  std::string events, title, id, friendlyName;
  std::string valueText;  // the value memo
  std::string defaultLabel = "Default Value";
  std::vector<std::string> defaultEntries;
  int defaultIndex = -1;
  RequestListSource requestList;
  bool pickerFormatShown = false;
  std::string pickerFormat;
  std::vector<std::pair<std::string, std::string>> gridRows;  // text, value
  std::string buttonType;                                     // "" when not one of the list's
  std::string caption;
  int targetIndex = 2;  // " ", "Whole page", "New Window"; -1 a typed target
  std::string targetText;
  bool bookmarkList = false;  // the caption row names the combo box's field
  bool useCombo = false;
  std::string comboField;
  // The edit settings panel.
  bool widthShown = false, heightShown = false, colsShown = false, rowsShown = false;
  std::string width, height;
  int cols = 0, rows = 0;
  bool maxLengthEnabled = false;
  int maxLength = 0;
  std::string maxLengthLabel = "Max Length";
  bool multipleShown = false, multipleEnabled = false, multiple = false;
  bool multiFilesUpload = false;
  bool required = false, requiredEnabled = true;
  bool isEmail = false, isEmailEnabled = false;
  std::string fieldName;
  bool lockedEnabled = true;
  bool isEmailField = false;
  // Editable areas.
  bool editableArea = false;
  bool areaTypeShown = false, galleryShown = false;
  bool adminOnly = false, global = false, gallery = false, contentBuilder = false;
  int areaType = 0;
};

// The kinds the form-field tab serves.
bool IsFormFieldKind(const std::string& kind);

FormFieldView ReadFormField(const std::string& params, const FormFieldContext& context);

// "a|1;b|2;" gives ("a","1"), ("b","2"); entries without "|" give the entry
// twice. Each cell URL-decoded.
std::vector<std::pair<std::string, std::string>> FillValuesGrid(const std::string& values);

// The entries of one of request.ini's value lists and the one to select:
// the project's file first, then the template's, then the program's.
struct RequestListEntries {
  std::vector<std::string> entries;  // UTF-8, as the shipped lists are written
  int selected = -1;
};
RequestListEntries FillComboFromRequestIni(const std::string& templateFolder, const std::string& appFolder,
                                           const std::string& projectFolder, const std::string& listName,
                                           const std::string& selectText, const std::string& defaultText,
                                           const std::string& value, const std::string& region);

}  // namespace vlm::props
