// The tags of form fields, form buttons and shop buttons after the item
// properties dialog closes with OK: each key the dialog edits is set in
// place, in the case the tag spells it, or put before the tag's closing
// "&%". Texts arrive in the page's 8-bit form and are escaped here.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vlm {

// Key (such as "&id=") set to Value; a missing key goes before the first
// "&%", or to the end when the tag has none.
std::string SetFormKey(const std::string& tag, const std::string& key, const std::string& value);

struct FormFieldEdit {
  std::string kind;  // "EDIT", "LIST", "DATE", ...
  std::string fieldName;
  std::string events, id, title, friendlyName;
  std::string valueText;    // the value memo
  std::string defaultText;  // the default list's text (predefined lists, date and time lists)
  bool predefinedList = false;
  std::vector<std::pair<std::string, std::string>> gridRows;  // text, value
  std::string language, pickerFormat;                         // date pickers
  bool checked = false;                                       // check boxes and radio buttons: the list stands on "Yes"
  bool maxLengthEnabled = false;
  int maxLength = 0;  // also a list's visible rows
  int cols = 0, rows = 0;
  bool multiple = false, multiFilesUpload = false;
  std::string width, height;  // as typed; "px" allowed
  bool editSettingsShown = false;
  bool required = false, isEmail = false;
};

struct FormFieldTagResult {
  std::string tag;
  int width = 0;  // the field's width in pixels (180 when left empty)
  int height = 0;
};
FormFieldTagResult FormFieldTag(const std::string& tag, const FormFieldEdit& edit);

struct FormButtonEdit {
  bool formButton = true;  // "FORMBUTTON"; false: a plain "BUTTON"
  std::string caption, buttonType, fieldName, id, title, friendlyName, actions;
};
std::string FormButtonTag(const std::string& tag, const FormButtonEdit& edit);

// A shop's checkout button: its target from the target list.
std::string ShopButtonTag(const std::string& tag, const std::string& target);

}  // namespace vlm
