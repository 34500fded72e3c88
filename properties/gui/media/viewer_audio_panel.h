// "Zivuziriv Audio": the image viewer's sound track in the Flash properties,
// a list of audio files with Add Audio, Delete selected, Up and Down. The
// files are copied and deleted through the caller's functions; the list is
// read after OK.
#pragma once
#include <QGroupBox>
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace vlm::props {

class ViewerAudioPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit ViewerAudioPanel(QWidget* parent);

  void SetTracks(const std::vector<std::string>& tracks);
  std::vector<std::string> Tracks() const;

  // Chooses audio files and copies them beside the pictures; their names.
  std::function<std::vector<std::string>()> addAudio;
  // Deletes the file of one entry as it leaves the list.
  std::function<void(const std::string& name)> deleteAudio;

  QListWidget* lb_zivuziriv2_audio;
  QPushButton* btn_addaudio;
  QPushButton* btn_deleteaudio;
  QPushButton* btn_audioup;
  QPushButton* btn_audiodown;

 private:
  void Add();
  void DeleteSelected();
};

}  // namespace vlm::props
