// What the calendar and photoblog layout dialogs share: a sample page in
// the embedded browser with the presets, "Refresh" and "Edit Layout" above
// it, the settings side on its right (hidden until a part link is clicked),
// the part links' commands (edit, a part, a part's restore) and choosing a
// preset. A member gives its record, its panels and its sample page.
#pragma once
#include <string>

#include "properties/gui/preview_frame/preview_dialog_frame.h"

class QPushButton;

namespace vlm::props {
class PanelStack;
}

namespace vlm {
class PresetBar;

class PartLayoutDialog : public props::PreviewDialogFrame {
  Q_OBJECT

 public:
  // What a part link of the preview does (the browser's hook calls it):
  // "edit" switches the part links; a part shows its CSS from the working
  // record, "part&undo" from the record as it was and rebuilds the sample.
  void OpenPart(const std::string& command);
  // Preset data: empty panels, no part, the record parsed from it.
  void ChoosePreset(const std::string& presetText);

  PresetBar* presets = nullptr;
  QPushButton* btn_refresh = nullptr;
  QPushButton* btn_settings = nullptr;
  QWidget* pc_settings = nullptr;

 protected:
  struct Look {
    const char* objectName;
    const char* caption;
    const char* presetFile;   // of the program's presets folder
    std::string mediaFolder;  // where a preset's pictures go
    bool editLayoutAtRight;   // "Edit Layout" at the bar's right edge
  };

  PartLayoutDialog(props::PreviewDialogKind kind, const std::string& projectFolder, QWidget* parent);
  // Lays out the dialog; BuildSettingsSide fills the settings side.
  void Build(const Look& look);

  // Puts the member's panels and boxes into stack_.
  virtual void BuildSettingsSide() = 0;
  // The working record as stored text, and the record taken from such a text.
  virtual std::string RecordText() const = 0;
  virtual void LoadRecord(const std::string& text) = 0;
  // The panels show Css (with the member's own edits).
  virtual void LoadPanels(const std::string& css) = 0;
  // Shows the part's panels loaded from the working or the saved record.
  virtual void ShowPart(const std::string& part, bool fromSaved) = 0;

  void RunCommand(const props::PreviewCommand& command) override;
  std::string LivePatchSelector() const override { return "." + part_; }

  std::string part_;
  props::PanelStack* stack_ = nullptr;
};

}  // namespace vlm
