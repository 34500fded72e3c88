/*
 * Shows the settings of one Flash movie and gives them back as a new value set. Load must come
 * first, because ShowViewer and ShowPlayer read the parameters memo to set their check boxes, and
 * ShowPlayer also needs the loaded list position. These two reveal controls that the constructor
 * hides, so a plain movie shows neither group. The memo is the one store of the player's loop and
 * autoplay switches: their boxes rewrite its text, and Values reads the text, not the boxes.
 * Pictures and contents are chosen through callbacks that may be left unset.
 */
#include "properties/gui/media/flash_movie_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "properties/core/media/player_object_params.h"
#include "properties/gui/media/viewer_audio_panel.h"

namespace vlm::props {
namespace {

// The movie's parameters are one line of text: Enter adds no line break.
class EnterKeyEater : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true ends the event here, so the editor never sees Return or the keypad's Enter. For
  // other keys the result is false and the editor handles them as usual; events that are not key
  // presses go to the base class.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
  }
};

}  // namespace

TFlashMovieDialog::TFlashMovieDialog(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("TFlashMovieDialog");
  setWindowTitle("Flash properties");
  auto* form = new QFormLayout(panelMain);
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);  // the long captions go above their fields on a narrow dialog
  lab_flashsrc = Named(new QLineEdit(panelMain), "lab_flashsrc");
  lab_flashsrc->setReadOnly(true);
  form->addRow("Src", lab_flashsrc);
  auto* viewer = new QHBoxLayout;
  btn_editNamFlash = Named(new QPushButton("Edit Slideshow", panelMain), "btn_editNamFlash");
  chb_player_loop = Named(new QCheckBox("Loop", panelMain), "chb_player_loop");
  chb_player_autoplay = Named(new QCheckBox("Autoplay", panelMain), "chb_player_autoplay");
  viewer->addWidget(btn_editNamFlash);
  viewer->addWidget(chb_player_loop);
  viewer->addWidget(chb_player_autoplay);
  viewer->addStretch();
  form->addRow(viewer);
  auto* size = new QHBoxLayout;
  ed_FlashWidth = Named(new QLineEdit(panelMain), "ed_FlashWidth");
  ed_FlashHeight = Named(new QLineEdit(panelMain), "ed_FlashHeight");
  // A validator limits typing only. Text put in by Load through setText is not checked, and a
  // field may be left empty, so Values can return an empty size.
  for (QLineEdit* edit : {ed_FlashWidth, ed_FlashHeight}) edit->setValidator(new QIntValidator(0, 99999, edit));
  combo_flash_PX = Named(new QComboBox(panelMain), "combo_flash_PX");
  combo_flash_PX->addItems({"px", "%"});
  size->addWidget(ed_FlashWidth);
  size->addWidget(ed_FlashHeight);
  size->addWidget(combo_flash_PX);
  form->addRow("Width, Height", size);
  ed_FlashParams = Named(new QPlainTextEdit(panelMain), "ed_FlashParams");
  ed_FlashParams->setMaximumHeight(fontMetrics().height() * 4);
  // The filter is a child of the memo it watches, so it lives exactly as long as needed.
  ed_FlashParams->installEventFilter(new EnterKeyEater(ed_FlashParams));
  form->addRow("Parameters", ed_FlashParams);
  cmb_flashScale = Named(new QComboBox(panelMain), "cmb_flashScale");
  cmb_flashScale->addItems({"default", "noborder", "exactfit"});
  form->addRow("Scale", cmb_flashScale);
  chb_wmode = Named(new QComboBox(panelMain), "chb_wmode");
  chb_wmode->addItems({"window(default)", "opaque", "transparent"});
  form->addRow("Wmode (transparency)", chb_wmode);
  // Kept as a member because ShowBackgroundRow finds the form row through the layout that fills
  // it.
  background_ = new QHBoxLayout;
  QHBoxLayout* background = background_;
  ed_flashbgcolor = Named(new QLineEdit(panelMain), "ed_flashbgcolor");
  ed_flashbgcolor->setMaximumWidth(fontMetrics().averageCharWidth() * 10);
  btn_flashbgcolor = Named(new QPushButton("Select Color", panelMain), "btn_flashbgcolor");
  background->addWidget(ed_flashbgcolor);
  background->addWidget(btn_flashbgcolor);
  background->addStretch();
  form->addRow("Background (only if supported by swf)", background);
  ConnectColorBox(ed_flashbgcolor, btn_flashbgcolor);
  chb_flash_loop = Named(new QCheckBox("Loop", panelMain), "chb_flash_loop");
  chb_allowfullscreen = Named(new QCheckBox("Allow Full Screen ", panelMain), "chb_allowfullscreen");
  chb_flashHideMenu = Named(new QCheckBox("Hide Menu", panelMain), "chb_flashHideMenu");
  auto* flags = new QHBoxLayout;
  flags->addWidget(chb_flash_loop);
  flags->addWidget(chb_allowfullscreen);
  flags->addWidget(chb_flashHideMenu);
  form->addRow(flags);
  memo_noscript = Named(new QPlainTextEdit(panelMain), "memo_noscript");
  memo_noscript->setMaximumHeight(fontMetrics().height() * 4);
  form->addRow("Noscript html (code visble when Javascipt is disabled)", memo_noscript);
  auto* picture = new QHBoxLayout;
  ed_flashimage = Named(new QLineEdit(panelMain), "ed_flashimage");
  btn_flashimage = Named(new QPushButton("Browse Image", panelMain), "btn_flashimage");
  picture->addWidget(ed_flashimage, 1);
  picture->addWidget(btn_flashimage);
  form->addRow("Alternative image ", picture);
  panel_playlist = Named(new QWidget(panelMain), "panel_playlist");
  auto* playlist = new QHBoxLayout(panel_playlist);
  playlist->setContentsMargins(0, 0, 0, 0);
  // Left without choices here: they depend on the skin, and ShowPlayer fills them in.
  ed_Flash_jw_listPosition = Named(new QComboBox(panel_playlist), "ed_Flash_jw_listPosition");
  ed_Flash_jw_listSize = Named(new QLineEdit(panel_playlist), "ed_Flash_jw_listSize");
  ed_Flash_jw_listSize->setValidator(new QIntValidator(0, 99999, ed_Flash_jw_listSize));
  ed_Flash_jw_listSize->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
  playlist->addWidget(new QLabel("Playlist Position", panel_playlist));
  playlist->addWidget(ed_Flash_jw_listPosition);
  playlist->addWidget(new QLabel("Playlist Size", panel_playlist));
  playlist->addWidget(ed_Flash_jw_listSize);
  playlist->addStretch();
  form->addRow(panel_playlist);
  panel_zivuziriv = new ViewerAudioPanel(panelMain);
  form->addRow(panel_zivuziriv);
  // The viewer's and the player's controls start hidden; ShowViewer or ShowPlayer brings back
  // those that apply.
  btn_editNamFlash->hide();
  chb_player_loop->hide();
  chb_player_autoplay->hide();
  panel_playlist->hide();
  panel_zivuziriv->hide();
  setMinimumWidth(fontMetrics().averageCharWidth() * 70);
  // Connected after the choices were added, so filling the box does not call ShowBackgroundRow
  // while the form is still being built.
  connect(chb_wmode, &QComboBox::currentIndexChanged, this, &TFlashMovieDialog::ShowBackgroundRow);
  connect(btn_flashimage, &QPushButton::clicked, this, [this] {
    if (!choosePicture) return;
    // A size in percent says nothing about pixels, so 0 by 0 is passed then. With "px", 320 and
    // 240 are passed as they stand, and an empty field counts as 0 because toInt fails.
    const bool pixels = combo_flash_PX->currentIndex() == 0;
    const int width = pixels ? ed_FlashWidth->text().toInt() : 0;
    const int height = pixels ? ed_FlashHeight->text().toInt() : 0;
    if (const std::string chosen = choosePicture(width, height); !chosen.empty())
      ed_flashimage->setText(QString::fromStdString(chosen));
  });
  connect(btn_editNamFlash, &QPushButton::clicked, this, [this] {
    if (editContents) editContents();
  });
  // clicked comes from the user only. The setChecked calls in ShowPlayer and ShowViewer do not
  // raise it, so showing the state never rewrites the parameters.
  connect(chb_player_loop, &QCheckBox::clicked, this, [this](bool on) {
    ed_FlashParams->setPlainText(
        QString::fromStdString(WithPlayerRepeat(ed_FlashParams->toPlainText().toStdString(), on)));
  });
  // The switch lives in the movie's parameters, so the memo shows it at once.
  connect(chb_player_autoplay, &QCheckBox::clicked, this, [this](bool on) {
    ed_FlashParams->setPlainText(QString::fromStdString(WithAutoplay(ed_FlashParams->toPlainText().toStdString(), on)));
  });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the controls from the values. The player's and the viewer's own boxes are not set here but
// in ShowPlayer and ShowViewer, which read them out of the memo filled below.
void TFlashMovieDialog::Load(const FlashMovieValues& v) {
  src_ = v.src;
  lab_flashsrc->setText(QString::fromStdString(v.src));
  ed_FlashWidth->setText(QString::fromStdString(v.width));
  ed_FlashHeight->setText(QString::fromStdString(v.height));
  combo_flash_PX->setCurrentIndex(v.percent ? 1 : 0);
  ed_FlashParams->setPlainText(QString::fromStdString(v.params));
  // The box is not editable, so a text that is not among its choices leaves the current choice as
  // it is.
  cmb_flashScale->setCurrentText(QString::fromStdString(v.scale));
  chb_wmode->setCurrentIndex(v.wmode);
  // An empty colour clears the field, so that Values can tell "no colour" from the colour numbered
  // 0.
  if (v.bgcolor.empty())
    ClearColorEdit(ed_flashbgcolor);
  else
    SetColorEdit(ed_flashbgcolor, static_cast<TColor>(ParseInt(v.bgcolor, 0)), true);
  // Called directly because the box signals only a change: loading wmode 0 into a new dialog,
  // which already stands at 0, would raise nothing.
  ShowBackgroundRow(v.wmode);
  chb_flash_loop->setChecked(v.loop);
  chb_allowfullscreen->setChecked(v.allowFullScreen);
  chb_flashHideMenu->setChecked(v.hideMenu);
  memo_noscript->setPlainText(QString::fromStdString(v.noscript));
  ed_flashimage->setText(QString::fromStdString(v.flashimage));
  // Held as text for now, as the position box has no choices to select from until ShowPlayer runs.
  listPosition_ = v.listPosition;
  ed_Flash_jw_listSize->setText(QString::fromStdString(v.listSize));
}

// May be called again after the skin has changed: the first call starts from the loaded position,
// later ones from what the box shows. The movie's own loop box gives way to the player's, whose
// state lies in the parameters.
void TFlashMovieDialog::ShowPlayer(const std::string& skin) {
  const std::string params = ed_FlashParams->toPlainText().toStdString();
  btn_editNamFlash->setText("Edit Entries/Skin");
  btn_editNamFlash->show();
  chb_flash_loop->hide();
  chb_player_loop->show();
  chb_player_loop->setChecked(PlayerRepeats(params));
  chb_player_autoplay->show();
  chb_player_autoplay->setChecked(PlayerAutoplays(params));
  // The choice stays where the skin has it, else the list sits on the right.
  const QString chosen = ed_Flash_jw_listPosition->count() > 0 ? ed_Flash_jw_listPosition->currentText()
                                                               : QString::fromStdString(listPosition_);
  // The wanted position was read above, since clearing the box loses its current text.
  ed_Flash_jw_listPosition->clear();
  for (const std::string& position : PlaylistPositions(skin))
    ed_Flash_jw_listPosition->addItem(QString::fromStdString(position));
  // If the choice was "bottom" and the new skin offers only "right" and "none", findText gives -1
  // and "right" is selected instead.
  const int at = ed_Flash_jw_listPosition->findText(chosen);
  ed_Flash_jw_listPosition->setCurrentIndex(at >= 0 ? at : ed_Flash_jw_listPosition->findText("right"));
  panel_playlist->show();
}

// The background only counts where the movie is not transparent.
void TFlashMovieDialog::ShowBackgroundRow(int wmode) {
  // The row is hidden with its caption. The cast holds because the constructor gives panelMain a
  // form layout; wmode 2 is "transparent" in chb_wmode.
  static_cast<QFormLayout*>(panelMain->layout())->setRowVisible(background_, wmode != 2);
}

// With ViewerKind::None the edit button and the autoplay box are hidden again. The sound track
// panel appears for ImageViewer alone, though it gets the tracks for each kind; Values does not
// read it, so its tracks are not part of the result.
void TFlashMovieDialog::ShowViewer(ViewerKind kind, const std::vector<std::string>& tracks) {
  const bool viewer = kind != ViewerKind::None;
  btn_editNamFlash->setVisible(viewer);
  chb_player_autoplay->setVisible(viewer);
  chb_player_autoplay->setChecked(ViewerAutoplays(ed_FlashParams->toPlainText().toStdString()));
  panel_zivuziriv->setVisible(kind == ViewerKind::ImageViewer);
  panel_zivuziriv->SetTracks(tracks);
}

FlashMovieValues TFlashMovieDialog::Values() const {
  FlashMovieValues v;
  // The source is returned from the copy made in Load, as its field is read-only.
  v.src = src_;
  v.width = ed_FlashWidth->text().toStdString();
  v.height = ed_FlashHeight->text().toStdString();
  v.percent = combo_flash_PX->currentIndex() == 1;
  // Blanks and line breaks at both ends of the parameters are dropped; those inside stay.
  v.params = ed_FlashParams->toPlainText().trimmed().toStdString();
  v.scale = cmb_flashScale->currentText().toStdString();
  v.wmode = chb_wmode->currentIndex();
  // The tag keeps the colour as its number; no colour, no number.
  const TColor background = ColorEditColor(ed_flashbgcolor);
  // A transparent movie loses its colour even if the hidden field still holds one. Otherwise a
  // colour numbered 255 becomes "255", the decimal form that Load parses again.
  const bool noColour = v.wmode == 2 || GetColorEditValue(ed_flashbgcolor).isEmpty() || background == clNone;
  v.bgcolor = noColour ? std::string() : std::to_string(background);
  v.loop = chb_flash_loop->isChecked();
  v.allowFullScreen = chb_allowfullscreen->isChecked();
  v.hideMenu = chb_flashHideMenu->isChecked();
  v.noscript = memo_noscript->toPlainText().toStdString();
  v.flashimage = ed_flashimage->text().trimmed().toStdString();
  // isHidden asks whether the panel itself was hidden. isVisible would also be false once the
  // dialog has closed, and a player would then be returned as a plain movie.
  v.player = !panel_playlist->isHidden();
  v.listPosition = ed_Flash_jw_listPosition->currentText().toStdString();
  v.listSize = ed_Flash_jw_listSize->text().toStdString();
  return v;
}

}  // namespace vlm::props
