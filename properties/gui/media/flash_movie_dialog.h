// "Flash properties": the settings of a Flash movie object in the page.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/media/flash_movie_params.h"
#include "properties/core/media/image_viewer_params.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vlm::props {

class ViewerAudioPanel;

class TFlashMovieDialog : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit TFlashMovieDialog(QWidget* parent);

  void Load(const FlashMovieValues& values);
  FlashMovieValues Values() const;
  // An image viewer's controls: Edit Slideshow and Autoplay, and for the
  // program's own viewer its sound track.
  void ShowViewer(ViewerKind kind, const std::vector<std::string>& tracks);
  // The list player's controls instead: Edit Entries/Skin, its own Loop and
  // Autoplay, and the list's place and size, whose choices follow Skin.
  void ShowPlayer(const std::string& skin);

  // Asks for the picture shown instead of the movie, cut to the movie's size
  // in pixels (0: as the user chooses); its address as the page uses it, or
  // "" when cancelled.
  std::function<std::string(int width, int height)> choosePicture;
  // Edit Slideshow: the images wizard on the viewer's pictures; Edit
  // Entries/Skin: the player's list and skin.
  std::function<void()> editContents;

  QLineEdit* lab_flashsrc;
  QLineEdit* ed_FlashWidth;
  QLineEdit* ed_FlashHeight;
  QComboBox* combo_flash_PX;
  QPlainTextEdit* ed_FlashParams;
  QComboBox* cmb_flashScale;
  QComboBox* chb_wmode;
  QLineEdit* ed_flashbgcolor;
  QPushButton* btn_flashbgcolor;
  QCheckBox* chb_flash_loop;
  QCheckBox* chb_allowfullscreen;
  QCheckBox* chb_flashHideMenu;
  QPlainTextEdit* memo_noscript;
  QLineEdit* ed_flashimage;
  QPushButton* btn_flashimage;
  QPushButton* btn_editNamFlash;
  QCheckBox* chb_player_autoplay;
  QCheckBox* chb_player_loop;
  QWidget* panel_playlist;
  QComboBox* ed_Flash_jw_listPosition;
  QLineEdit* ed_Flash_jw_listSize;
  ViewerAudioPanel* panel_zivuziriv;

 private:
  void ShowBackgroundRow(int wmode);

  QHBoxLayout* background_;
  std::string src_;
  std::string listPosition_;  // as loaded, until the player's skin gives the choices
};

}  // namespace vlm::props
