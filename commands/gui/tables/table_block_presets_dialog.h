// "Table Blocks Presets": named table-block presets made from an installed
// template style and one of its three box kinds, with the caption's font;
// saved in "blocks.ini", they join the Blocks menu and the box kinds of
// Table Properties. An image preset's border images are copied into the
// project when it is saved. The program keeps one such window
// (table_block_presets_window.h); each showing lists everything anew.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QComboBox;
class QPushButton;

namespace vlm::browser {
class BrowserView;
}

namespace vlm {

namespace props {
class TFontGroup;
}

class Tfrm_framedtables : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // ProjectFolder: where an image preset's border images go.
  Tfrm_framedtables(const std::string& projectFolder, QWidget* parent = nullptr);

  void SetProjectFolder(const std::string& projectFolder) { projectFolder_ = projectFolder; }
  // Lists templates, styles and presets anew (each time it is shown).
  void Refill();
  void ChooseTemplate(int index);
  void ChoosePreset(int index);
  // Asks for a name and stores the current choice; false when nothing was stored.
  bool SaveAsPreset();
  // Shows a box of the chosen style, kind and caption font.
  void BuildPresetPreview();
  // The preview page as last written ("" before the first).
  const std::string& PreviewPage() const { return previewPage_; }
  std::string PreviewFile() const;

 signals:
  // A preset was saved: lists of preset names shown elsewhere are out of date.
  void presetSaved();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  std::string StyleFolder() const;
  void FillPresets();

  // The controls; each one's object name is its member's name.
  QComboBox* cb_templates;
  QComboBox* cb_styles;
  QComboBox* cb_type;
  QComboBox* cb_presets;
  QPushButton* btn_saveas;
  props::TFontGroup* group_font;
  QPushButton* btn_refresh;
  browser::BrowserView* chrome;

  std::string projectFolder_;
  std::string previewPage_;
};

}  // namespace vlm
