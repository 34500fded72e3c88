// "Flash player properties": the ordered MP3 list and the loop flag of an
// audio-list player object. New files are chosen through the caller's
// chooser and copied into the player's mp3 folder beside the page.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace vlm::props {

class Tfrm_flash_audio_prop : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_flash_audio_prop(QWidget* parent);

  // Folder: where the player's MP3 files lie (ends with "/").
  void LoadParameters(const std::string& params, const std::string& folder, bool miniEditor);
  // The list and the loop flag into the caller's copy of the parameters.
  void StoreParameters(std::string& params) const;

  // Asks for MP3 files; none when cancelled. Gets the mini-editor flag.
  std::function<std::vector<std::string>(bool miniEditor)> chooseFiles;

  QListWidget* list_mp3;
  QPushButton* btn_addentry;
  QPushButton* btn_up;
  QPushButton* btn_down;
  QPushButton* btn_delete;
  QCheckBox* chb_loop;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddEntries();
  void MoveSelected(int step);
  void DeleteSelected();

  std::string folder_;
  bool miniEditor_ = false;
};

}  // namespace vlm::props
