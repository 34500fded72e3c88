// "Manage User-Defined Presets": the presets of one preset file in a check
// list; OK deletes the ticked ones from the file.
#pragma once
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"

class QLabel;
class QListWidget;

namespace vlm {

class Tfrm_managePresets : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  Tfrm_managePresets(const std::string& presetFilePath, QWidget* parent = nullptr);

  // Reads the preset file and lists its presets; run before the dialog is
  // shown, so a file that cannot be read is reported through the message
  // sink (false) and no failure ever leaves a Qt event handler.
  bool Load();

  QLabel* label;
  QListWidget* chblb_presets;

 private:
  void btn_OkClick();
  void btn_CancelClick();

  std::string path_;
  std::string text_;
  std::vector<std::string> names_;
};

// The preset store's window steps: this manager and the preset name question.
void InstallPresetDialogs();

}  // namespace vlm
