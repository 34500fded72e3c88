// The file chooser of the Flash and audio inserts: a chooser with a side
// panel that lists the program's Flash audio players (or the audio list's
// skins) with a picture of the chosen one.
#pragma once
#include <QFileDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

namespace vlm {

// The players of a folder: files "aud*.swf" that have their ".jpg" picture
// beside them, sorted.
std::vector<std::string> FlashPlayerNames(const std::string& folder);
// The combo lists them, the first chosen.
void ListFlashPlayers(const std::string& folder, QComboBox& combo);

class TOpenFlash_Dialog : public QFileDialog {
  Q_OBJECT

 public:
  enum Kind { kPlayers = 0, kSkins = 1, kNone = 3 };

  // pluginsFolder: the program's plugins/ folder.
  TOpenFlash_Dialog(QWidget* parent, Kind kind, std::string pluginsFolder);

  // The entry chosen in the side panel ("" without one).
  std::string Chosen;

  QWidget* RightPanel;
  QLabel* lab_flash;
  QComboBox* listbox_selectFlash;
  QLabel* image_preview;

 private:
  void ChooseEntry(int index);

  Kind kind_;
  std::string pluginsFolder_;
};

}  // namespace vlm
