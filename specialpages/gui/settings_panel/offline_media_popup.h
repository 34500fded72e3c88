// The offline media list of the settings tab: a pop-up below the clicked
// button listing the files of the site's media folder, whose names can be
// edited in place, with an upload button that copies chosen files in.
#pragma once
#include <QFrame>
#include <string>

class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace vlm::sp_panel {

class OfflineMediaPopup : public QFrame {
  Q_OBJECT

 public:
  explicit OfflineMediaPopup(QWidget* parent);

  // Lists the project's media folder below Control; a podcast chooses media
  // files to upload, other pages pictures.
  void Open(QWidget* below, const std::string& projectFolder, bool podcast);

  QListWidget* lst_offline_media;
  QToolButton* btn_podcastuploads;

 private:
  void Fill();
  void Upload();
  void Renamed(QListWidgetItem* item);

  std::string folder_;
  bool podcast_ = false;
};

}  // namespace vlm::sp_panel
