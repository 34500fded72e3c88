/*
 * Shows a menu picture and recolours its three bands. chosen_ holds a colour for each band the
 * user has set and is empty for a band left at its own; each change goes through Redraw, which
 * hands the picture's path and all three choices to RecolourMenuImage, reloads the result and
 * emits imageChanged. ShowImage starts a picture with no choices.
 */
#include "templates/gui/template_editor/menu_layout_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "templates/core/template_editor/menu_colours.h"

namespace vlm {
namespace {

QPushButton* NamedButton(const char* name, const char* caption, const char* tip = "") {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  if (*tip) button->setToolTip(tip);
  return button;
}

}  // namespace

TMenuLayoutPanel::TMenuLayoutPanel(QWidget* parent) : QGroupBox("MENU LAYOUT", parent) {
  setObjectName("group_menulayout");
  auto* layout = new QVBoxLayout(this);
  img_menubg = new QLabel;
  img_menubg->setObjectName("img_menubg");
  layout->addWidget(img_menubg);
  panel_imagecolors = new QWidget;
  panel_imagecolors->setObjectName("panel_imagecolors");
  auto* grid = new QGridLayout(panel_imagecolors);
  grid->setContentsMargins(0, 0, 0, 0);
  static const char* const kBands[3] = {"passive", "hover", "active"};
  static const char* const kCaptions[3] = {"Passive", "Hover", "Active"};
  // k is the grid row and also the index of the band in chosen_ and in the colours read from the
  // picture, so the order passive, hover, active is fixed. The field names count from 1: k = 0 is
  // ed_LColorPicker1.
  for (int k = 0; k < 3; ++k) {
    ed_LColorPicker[k] = new QLineEdit;
    ed_LColorPicker[k]->setObjectName(QString("ed_LColorPicker%1").arg(k + 1));
    btn_color[k] = NamedButton("", "Select Color");
    btn_color[k]->setObjectName(QString("btn_menulayout_%1_color").arg(kBands[k]));
    btn_refresh[k] = NamedButton("", "Reset", "The band's own colour again");
    btn_refresh[k]->setObjectName(QString("btn_menulayout_%1_refresh").arg(kBands[k]));
    grid->addWidget(new QLabel(kCaptions[k]), k, 0);
    grid->addWidget(ed_LColorPicker[k], k, 1);
    grid->addWidget(btn_color[k], k, 2);
    grid->addWidget(btn_refresh[k], k, 3);
    // Only a text of exactly six characters is tried: ff00 waits for more, and #ff0000 has seven
    // and is passed over.
    connect(ed_LColorPicker[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
      // A colour code typed whole recolours the band.
      if (text.size() == 6 && HtmlToColor(text.toStdString()) != clNone) SetBand(k, HtmlToColor(text.toStdString()));
    });
    connect(btn_color[k], &QPushButton::clicked, this, [this, k] {
      int opacity = -1;
      const TColor chosen = PickColor(ed_LColorPicker[k], ColorEditColor(ed_LColorPicker[k]), opacity);
      // With clNone the band keeps its colour and no redraw follows.
      if (chosen != clNone) SetBand(k, chosen);
    });
    connect(btn_refresh[k], &QPushButton::clicked, this, [this, k] {
      // Drops only this band's choice; Redraw applies those of the other two again and reads this
      // field's colour from the picture.
      chosen_[k].reset();
      Redraw();
    });
  }
  btn_menulayout_all_refresh =
      NamedButton("btn_menulayout_all_refresh", "Reset All", "The picture as the template has it");
  grid->addWidget(btn_menulayout_all_refresh, 3, 3);
  connect(btn_menulayout_all_refresh, &QPushButton::clicked, this, [this] {
    // If the restore fails, the choices and the picture stay as they are and no signal is sent.
    if (!RestoreMenuImage(image_)) return;
    chosen_ = {};
    ShowImage(image_);
    emit imageChanged(image_);
  });
  layout->addWidget(panel_imagecolors);

  auto* moves = new QHBoxLayout;
  btn_menu_toleft = NamedButton("btn_menu_toleft", "<", "Move the menu left");
  btn_menu_toright = NamedButton("btn_menu_toright", ">", "Move the menu right");
  btn_menu_totop = NamedButton("btn_menu_totop", "^", "Move the menu up");
  btn_menu_tobottom = NamedButton("btn_menu_tobottom", "v", "Move the menu down");
  // Each arrow only reports a direction, with y growing downwards: up is (0, -1). The receiver
  // does the moving.
  for (auto [button, dx, dy] : {std::tuple{btn_menu_toleft, -1, 0}, std::tuple{btn_menu_toright, 1, 0},
                                std::tuple{btn_menu_totop, 0, -1}, std::tuple{btn_menu_tobottom, 0, 1}}) {
    moves->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, dx, dy] { emit moveMenu(dx, dy); });
  }
  moves->addStretch();
  layout->addLayout(moves);
}

// Choices made for the former picture are dropped, or the next Redraw would apply them to this
// one. For an empty path or one that is no file, the label is cleared and the colour rows are
// hidden.
void TMenuLayoutPanel::ShowImage(const std::string& image) {
  image_ = image;
  chosen_ = {};
  const bool shown = !image.empty() && IsFile(image);
  img_menubg->setPixmap(shown ? QPixmap(QString::fromStdString(image)) : QPixmap());
  img_menubg->setToolTip(QString::fromStdString(image));
  panel_imagecolors->setVisible(shown);
  if (shown) ReadColours();
}

void TMenuLayoutPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  QGroupBox::mouseDoubleClickEvent(event);
  // Saves the pixels in the label rather than reading the file again; without a path, or when
  // saving fails, imageSaved is not sent.
  if (image_.empty() || !SaveShownMenuImage(image_, Picture(img_menubg->pixmap().toImage()))) return;
  emit imageSaved(image_);
}

void TMenuLayoutPanel::ShowMoves(bool shown) {
  for (QPushButton* button : {btn_menu_toleft, btn_menu_toright, btn_menu_totop, btn_menu_tobottom})
    button->setVisible(shown);
}

void TMenuLayoutPanel::ReadColours() {
  const std::array<TColor, 3> colours = ReadMenuBandColours(image_);
  for (int k = 0; k < 3; ++k) SetColorEdit(ed_LColorPicker[k], colours[k], true);
}

void TMenuLayoutPanel::SetBand(int band, TColor colour) {
  // Recorded before Redraw, which takes the colours from chosen_ and not from the field.
  chosen_[band] = colour;
  SetColorEdit(ed_LColorPicker[band], colour, false);
  Redraw();
}

// If recolouring fails, the shown picture stays and no signal is sent.
void TMenuLayoutPanel::Redraw() {
  if (image_.empty() || !RecolourMenuImage(image_, chosen_)) return;
  img_menubg->setPixmap(QPixmap(QString::fromStdString(image_)));
  // Only fields without a choice are read again. With just hover chosen, fields 0 and 2 take the
  // picture's colours and field 1 keeps the exact colour picked.
  for (int k = 0; k < 3; ++k)
    if (!chosen_[k]) SetColorEdit(ed_LColorPicker[k], ReadMenuBandColours(image_)[k], true);
  emit imageChanged(image_);
}

}  // namespace vlm
