// "Flash properties": the settings of a Flash movie object in the page.
#pragma once
#include <functional>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/media/flash_movie_params.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vlm::props {

class TFlashMovieDialog : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit TFlashMovieDialog(QWidget* parent);

  void Load(const FlashMovieValues& values);
  FlashMovieValues Values() const;

  // Asks for the picture shown instead of the movie, cut to the movie's size
  // in pixels (0: as the user chooses); its address as the page uses it, or
  // "" when cancelled.
  std::function<std::string(int width, int height)> choosePicture;

  QLineEdit* lab_flashsrc;
  QLineEdit* ed_FlashWidth;
  QLineEdit* ed_FlashHeight;
  QComboBox* combo_flash_PX;
  QPlainTextEdit* ed_FlashParams;
  QComboBox* cmb_flashScale;
  QComboBox* chb_wmode;
  QLineEdit* ed_flashbgcolor;
  QCheckBox* chb_flash_loop;
  QCheckBox* chb_allowfullscreen;
  QCheckBox* chb_flashHideMenu;
  QPlainTextEdit* memo_noscript;
  QLineEdit* ed_flashimage;
  QPushButton* btn_flashimage;

 private:
  std::string src_;
};

}  // namespace vlm::props
