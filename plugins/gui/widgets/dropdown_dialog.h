// The drop-down widget's dialog (caption "Drop-Down"): the items in a grid of
// labels and addresses, the box's size, target, width, height and style.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace vlm {
class PresetBar;
}

namespace vlm {

struct PluginEditorCall;

class Tfrm_DROPDOWN : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_DROPDOWN(QWidget* parent = nullptr);

  void LoadParams(const std::string& params);
  std::string Tag() const;

  // Grid commands of the pop-up menu, on the current row.
  void InsertRow();
  void DeleteRow();
  void ClearAll();
  void SetAsDefault();
  int DefaultRow() const { return defaultRow_; }

  QTableWidget* sgDropDownFields;  // header "Value", "Url"
  QSpinBox* ud_size;
  QComboBox* cmb_dropdown__target;
  QLineEdit *ed_width, *ed_height, *ed_style;
  PresetBar* presets;  // size, style and target in "dropdown.ini" (never the items)

 private:
  void MarkDefaultRow();
  void ShowTarget(const std::string& target);
  void ShowStyle(std::string style);
  std::string PresetText() const;
  void LoadPresetText(const std::string& text);
  int defaultRow_ = 1;  // from 1
};

// The editor entry: the new tag on OK, the tag unchanged on Cancel.
std::string EditDropDownPlugin(const PluginEditorCall& call);

}  // namespace vlm
