// The presets list and "Save As Preset" button of a dialog: the list
// of a preset file ("select preset..." first, "... Manage Presets" last);
// choosing a preset hands its text to the dialog, the button stores the
// dialog's current text under a name the user gives.
#pragma once
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QPushButton;

namespace vlm {

class PresetBar : public QWidget {
  Q_OBJECT

 public:
  // PresetFile: the file name in the program's presets folder ("iframe.ini").
  // Pictures a preset names travel through mediaFolder, by default the open
  // project's web/extimages/.
  PresetBar(std::string presetFile, std::function<std::string()> current, std::function<void(const std::string&)> load,
            QWidget* parent, std::string mediaFolder = "");

  void Reload();
  // Another preset file for a dialog that edits more than one kind.
  void SetPresetFile(std::string presetFile);
  // Called with the name a preset was just saved under.
  void OnSaved(std::function<void(const std::string& name)> saved) { saved_ = std::move(saved); }
  // Names are saved as typed, blanks included (others turn them into "_").
  void KeepBlanksInNames() { keepBlanks_ = true; }
  // The preset being loaded, while the load function runs.
  const std::string& ChosenName() const { return chosen_; }

  QComboBox* cmb_presets;
  QPushButton* btn_saveAsPreset;

 private:
  void Choose(int index);
  void SaveAs();

  std::string MediaFolder() const;

  std::string presetFile_;
  std::string mediaFolder_;
  std::function<std::string()> current_;
  std::function<void(const std::string&)> load_;
  std::function<void(const std::string&)> saved_;
  std::string chosen_;
  bool keepBlanks_ = false;
};

}  // namespace vlm
