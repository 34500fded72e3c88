// "Flash Audio/Video (MP3/FLV) Player": the play list of an audio/video
// player object (tracks with their texts and cover pictures, ordered,
// imported and exported as XML), its skin and a preview of the player the
// build makes. OK writes the list into the project's ssettings/fpdb_<n>.ini,
// giving a new player its number.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/media/player_settings_file.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

class Tfrm_advancedplayer : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  Tfrm_advancedplayer(QWidget* parent, std::string projectFolder, std::string programFolder);
  ~Tfrm_advancedplayer() override;

  // pageFolder: the page's folder under web/ ("" for the intro page),
  // ending in "/"; params: the object's decoded parameters ("" for a new one).
  void SetPlayer(const std::string& pageFolder, int charset, int playerId, const std::string& params);
  // The player's list and skin from its settings file, when it has one.
  void LoadEntries();
  // The skin chosen (by name) and the preview refreshed.
  void SelectSkin(const std::string& skin);
  // For a new player: the last skin made when listed above the first, else
  // the fifth entry (the first when there are fewer).
  void SelectStartSkin(const std::string& lastSkin);

  std::vector<PlayerTrack> Tracks() const;
  std::string Skin() const;
  std::string SkinData() const;

  int PlayerId = 0;
  std::string StartSkin;

  QListWidget* lb_entries;
  QPushButton* btn_addtrack;
  QPushButton* btn_url;
  QPushButton* btn_edit;
  QWidget* panel_url;
  QLineEdit* ed_url;
  QPushButton* btn_apply;
  QPushButton* btn_up;
  QPushButton* btn_down;
  QPushButton* btn_delete;
  QPushButton* btn_import;
  QPushButton* btn_export;
  QLineEdit* ed_title;
  QLineEdit* ed_artist;
  QLineEdit* ed_album;
  QLabel* lab_cover;
  QPushButton* btn_cover;
  QPushButton* btn_clearcover;
  QComboBox* cmb_skin;
  QLabel* lab_html5;
  QCheckBox* chb_autoplay;
  QPushButton* btn_refresh;
  QPushButton* btn_settings;
  QWidget* panel_tracks;
  browser::BrowserView* chrome;

 protected:
  void FormClose() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string MediaFolder() const;
  int AddTrack(PlayerTrack track);
  PlayerTrack* Current();
  void ShowCurrent();
  void AddFiles();
  void OpenUrlPanel(bool edit);
  void ApplyUrl();
  void MoveSelected(int step);
  void DeleteTracks(bool all);
  void ChooseCover();
  void Import();
  void Export();
  void RefreshPreview();
  void Accept();

  std::string projectFolder_, programFolder_, pageFolder_;
  int charset_ = 0;
  bool editingUrl_ = false;
  int nextKey_ = 0;
  std::map<int, PlayerTrack> tracks_;  // by the key each list entry holds
};

}  // namespace vlm::props
