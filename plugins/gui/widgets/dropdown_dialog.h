// The drop-down widget's dialog (caption "Drop-Down"): the items in a grid of
// labels and addresses, the box's size, target, width, height and its font,
// background, padding, border, radius and shadow panels, with a preview of
// what the build writes.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vlm {
class DropDownAddressChooser;
class PresetBar;
class WidgetPreview;
namespace props {
class PanelStack;
class TFontGroup;
}  // namespace props
}  // namespace vlm

namespace vlm {

struct PluginEditorCall;

class Tfrm_DROPDOWN : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // PageType: the edited page's, for the addresses of internal pages.
  explicit Tfrm_DROPDOWN(int charset = 0, const std::string& previewFile = "", int pageType = 0,
                         QWidget* parent = nullptr);

  void LoadParams(const std::string& params);
  std::string Tag() const;
  void RefreshPreview();

  // Grid commands of the pop-up menu, on the current row.
  void InsertRow();
  void DeleteRow();
  void ClearAll();
  void SetAsDefault();
  // "Import": asks for a text file of "label|address" lines.
  void Import();
  // Every line holding "|" fills the next row from the first: label, address.
  void ImportRows(const std::string& text);
  int DefaultRow() const { return defaultRow_; }
  // The address chooser's kind (DropDownAddressChooser::Choice) for Row's address.
  void ChooseAddress(int choice, int row);

  QTableWidget* sgDropDownFields;  // header "Value", "Url"
  DropDownAddressChooser* lb_urlType;
  QSpinBox* ud_size;
  QComboBox* cmb_dropdown__target;
  QLineEdit *ed_width, *ed_height;
  props::PanelStack* panels;  // the box's look; no CSS: the template's look
  props::TFontGroup* group_font;
  PresetBar* presets;  // size, style and target in "dropdown.ini" (never the items)
  QPushButton* btn_refresh;
  WidgetPreview* chrome;

 private:
  void MarkDefaultRow();
  void ShowTarget(const std::string& target);
  void ShowStyle(std::string style);
  std::string PresetText() const;
  void LoadPresetText(const std::string& text);
  std::string InternalPageAddress(const std::string& current);
  int defaultRow_ = 1;  // from 1
  int charset_;
  int pageType_;
};

// The editor entry: the new tag on OK, the tag unchanged on Cancel.
std::string EditDropDownPlugin(const PluginEditorCall& call);

}  // namespace vlm
