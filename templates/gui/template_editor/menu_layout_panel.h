// The template editor's MENU LAYOUT group, shown while a menu rule is
// chosen: the menu picture with its three band colours (passive, hover,
// active), each changed from a colour box or the colour dialog and put back
// one by one or all at once, and the arrows that move the main menu. A
// double click on the group writes the picture as shown.
#pragma once
#include <QGroupBox>
#include <array>
#include <optional>
#include <string>

#include "foundation/core/colours/colours.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vlm {

class TMenuLayoutPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TMenuLayoutPanel(QWidget* parent = nullptr);

  // The menu's picture (its path in the template's images/), or none.
  void ShowImage(const std::string& image);
  const std::string& Image() const { return image_; }
  // The arrows are offered for the main menu only.
  void ShowMoves(bool shown);

  QLabel* img_menubg;
  QWidget* panel_imagecolors;
  std::array<QLineEdit*, 3> ed_LColorPicker;
  std::array<QPushButton*, 3> btn_color;
  std::array<QPushButton*, 3> btn_refresh;
  QPushButton* btn_menulayout_all_refresh;
  QPushButton *btn_menu_toleft, *btn_menu_toright, *btn_menu_totop, *btn_menu_tobottom;

 signals:
  // The picture was drawn again: the preview shows it.
  void imageChanged(const std::string& image);
  // An arrow: dx, dy of one step.
  void moveMenu(int dx, int dy);
  // A double click wrote the picture as shown.
  void imageSaved(const std::string& image);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ReadColours();
  void Redraw();
  void SetBand(int band, TColor colour);

  std::string image_;
  std::array<std::optional<TColor>, 3> chosen_;
  bool showing_ = false;
};

}  // namespace vlm
