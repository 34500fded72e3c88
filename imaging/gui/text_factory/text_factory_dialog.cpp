/*
 * Edits one layer at a time over a picture held by the canvas: a text, a second picture or a crop
 * frame. A caller sets the image first and then begins a layer, which first merges any earlier one
 * into the picture. The controls hold the text's look, and the canvas asks for it whenever it
 * paints, so most changes need no more than a repaint. Showing the dialog loads the stored
 * settings into the controls and closing it writes them back, if settings were given. After
 * acceptance the caller fetches the result by flattening.
 */
#include "imaging/gui/text_factory/text_factory_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/controls/named_controls.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/factory/text_factory_port.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/text_factory/layer_canvas.h"
#include "site/core/ports/project_ports.h"

namespace vlm {
namespace {

constexpr const char* kTextFactorySizes[] = {"5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14", "16",
                                             "18", "20", "22", "24", "26", "28", "36", "48", "72"};

// Hands the widget back with its own type, so it can be created, named and assigned in one
// expression.
template <typename W>
W* TextFactoryNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

// The signals are connected last, after the canvas exists and the controls have their first
// values, so setting those values up here runs none of the handlers that use the canvas.
TtextFactory::TtextFactory(QWidget* parent) : QDialog(parent) {
  setObjectName("TtextFactory");
  setWindowTitle("Text Factory");
  auto* column = new QVBoxLayout(this);

  panel_textLayer = TextFactoryNamed(new QWidget(this), "panel_textLayer");
  auto* text = new QFormLayout(panel_textLayer);
  ed_texttodraw = TextFactoryNamed(new QLineEdit(panel_textLayer), "ed_texttodraw");
  text->addRow("Text", ed_texttodraw);
  comboFonts = TextFactoryNamed(new QComboBox(panel_textLayer), "comboFonts");
  comboFontSize = TextFactoryNamed(new QComboBox(panel_textLayer), "comboFontSize");
  for (const char* size : kTextFactorySizes) comboFontSize->addItem(size);
  btn_bold = NewToggleButton(panel_textLayer, "btn_bold", "B");
  btn_italic = NewToggleButton(panel_textLayer, "btn_italic", "I");
  btn_underline = NewToggleButton(panel_textLayer, "btn_underline", "U");
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(comboFonts, 1);
  fontRow->addWidget(comboFontSize);
  fontRow->addWidget(btn_bold);
  fontRow->addWidget(btn_italic);
  fontRow->addWidget(btn_underline);
  text->addRow("Font", fontRow);
  // The edit and the button are passed as references to pointers, so the lambda fills in the
  // dialog's own members.
  const auto colourRow = [&](const char* caption, const char* editName, const char* buttonName, QLineEdit*& edit,
                             QPushButton*& button) {
    edit = TextFactoryNamed(new QLineEdit(panel_textLayer), editName);
    edit->setMaxLength(6);
    button = TextFactoryNamed(new QPushButton("Select Color", panel_textLayer), buttonName);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(button);
    text->addRow(caption, row);
  };
  colourRow("Color", "ed_FontColor", "btn_FontColor", ed_FontColor, btn_FontColor);
  colourRow("Shadow Color", "ed_ShadowColor", "btn_ShadowColor", ed_ShadowColor, btn_ShadowColor);
  cb_TextOpacity = NewTrackBar(panel_textLayer, "cb_TextOpacity", 0, 255);
  cb_TextOpacity->setValue(255);
  text->addRow("Opacity", cb_TextOpacity);
  gb_ShadowWidth = NewTrackBar(panel_textLayer, "gb_ShadowWidth", 0, 10);
  text->addRow("Shadow:", gb_ShadowWidth);
  chb_blurred = TextFactoryNamed(new QCheckBox("Blurred", panel_textLayer), "chb_blurred");
  text->addRow("", chb_blurred);
  column->addWidget(panel_textLayer);

  pnlBitmapLayer = TextFactoryNamed(new QWidget(this), "pnlBitmapLayer");
  auto* bitmap = new QHBoxLayout(pnlBitmapLayer);
  LayerOpacity = NewTrackBar(pnlBitmapLayer, "LayerOpacity", 0, 255);
  LayerOpacity->setValue(126);
  bitmap->addWidget(new QLabel("Opacity:", pnlBitmapLayer));
  bitmap->addWidget(LayerOpacity, 1);
  chb_interpolated = TextFactoryNamed(new QCheckBox("Interpolated", pnlBitmapLayer), "chb_interpolated");
  chb_interpolated->setChecked(true);
  chb_cropped = TextFactoryNamed(new QCheckBox("Cropped", pnlBitmapLayer), "chb_cropped");
  btn_scale100 = TextFactoryNamed(new QPushButton("Scale to 100%", pnlBitmapLayer), "btn_scale100");
  btn_scale100->setToolTip("resize new bitmap to its originale size");
  bitmap->addWidget(chb_interpolated);
  bitmap->addWidget(chb_cropped);
  bitmap->addWidget(btn_scale100);
  column->addWidget(pnlBitmapLayer);
  // Both panels stay hidden until a layer of their kind begins; a crop shows neither.
  panel_textLayer->hide();
  pnlBitmapLayer->hide();

  auto* scroll = new QScrollArea(this);
  ImgView = TextFactoryNamed(new LayerCanvas(scroll), "ImgView");
  // The scroll area leaves the canvas at its own size, which is the picture's, and scrolls when
  // that exceeds the view.
  scroll->setWidget(ImgView);
  column->addWidget(scroll, 1);
  // The look is read from the controls at each painting, on screen as well as when flattening, so
  // no copy of it can go stale.
  ImgView->SetTextPainter([this](int width, int height) { return PaintTextLayer(Look(), width, height); });

  const auto repaint = [this] { ImgView->update(); };
  connect(ed_texttodraw, &QLineEdit::textChanged, this, repaint);
  connect(comboFonts, &QComboBox::currentIndexChanged, this, repaint);
  connect(comboFontSize, &QComboBox::currentIndexChanged, this, repaint);
  for (QToolButton* toggle : {btn_bold, btn_italic, btn_underline})
    connect(toggle, &QToolButton::toggled, this, repaint);
  connect(chb_blurred, &QCheckBox::toggled, this, repaint);
  connect(gb_ShadowWidth, &QSlider::valueChanged, this, repaint);
  connect(cb_TextOpacity, &QSlider::valueChanged, this, [this](int value) {
    // Both opacity sliders drive the canvas's single opacity. Loading the settings moves this
    // slider while a picture layer may already be open, and without the check the text's opacity
    // would land on that picture.
    if (ImgView->Layer() == CanvasLayer::kText) ImgView->SetOpacity(value);
  });
  for (QLineEdit* box : {ed_FontColor, ed_ShadowColor})
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& typed) {
      // A code still being typed is left alone; the sixth character completes it and triggers the
      // conversion.
      if (typed.size() != 6) return;
      SetColorEdit(box, HtmlToColor(typed.toStdString()), true);
      ImgView->update();
    });
  // Setting a colour from code does not fire textEdited, so the repaint has to be asked for here.
  const auto pick = [this](QLineEdit* box) {
    int opacity = -1;
    SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
    ImgView->update();
  };
  connect(btn_FontColor, &QPushButton::clicked, this, [this, pick] { pick(ed_FontColor); });
  connect(btn_ShadowColor, &QPushButton::clicked, this, [this, pick] { pick(ed_ShadowColor); });
  connect(LayerOpacity, &QSlider::valueChanged, this, [this](int value) {
    if (ImgView->Layer() == CanvasLayer::kPicture) ImgView->SetOpacity(value);
  });
  connect(chb_interpolated, &QCheckBox::toggled, ImgView, &LayerCanvas::SetSmooth);
  connect(chb_cropped, &QCheckBox::toggled, ImgView, &LayerCanvas::SetCropped);
  // Keeps the top left corner and gives the frame the image's pixel size: a 64 x 48 image at 30,
  // 20 gets the frame 30, 20, 94, 68.
  connect(btn_scale100, &QPushButton::clicked, this, [this] {
    const FrameRect r = ImgView->LayerRect();
    const QImage& image = ImgView->LayerImage();
    ImgView->SetLayerRect({r.left, r.top, r.left + image.width(), r.top + image.height()});
  });
  connect(ImgView, &LayerCanvas::accepted, this, &TtextFactory::Accept);
  resize(400, 400);
}

TtextFactory::~TtextFactory() = default;

// Fills the list once; a later call returns at once and so keeps the font and size chosen
// meanwhile.
void TtextFactory::FillFonts() {
  if (comboFonts->count() > 0) return;
  comboFonts->addItems(QFontDatabase::families());
  comboFonts->setCurrentIndex(0);
  comboFontSize->setCurrentIndex(comboFontSize->findText("18"));
}

// Drops the current layer without merging it, so it does not reappear over the new picture. Call
// this before beginning a layer.
void TtextFactory::SetImage(const QImage& picture) {
  ImgView->RemoveLayer();
  ImgView->SetPicture(picture);
}

// Flattening comes first: it merges the layer before, and it also hides both panels, so the text
// panel can be shown only afterwards. The opacity is set again because the canvas may still hold a
// picture layer's value.
void TtextFactory::BeginText(const FrameRect& rect) {
  Flatten();
  FillFonts();
  ImgView->SetLayer(CanvasLayer::kText, rect);
  ImgView->SetOpacity(cb_TextOpacity->value());
  panel_textLayer->show();
}

// The frame may overhang the picture, as it is cut to size when the crop is applied. Crop mode
// stays on from here, and nothing in this class turns it off.
void TtextFactory::BeginCrop(const FrameRect& rect) {
  CropMode = true;
  Flatten();
  FillFonts();
  ImgView->SetLayer(CanvasLayer::kCrop, rect);
}

bool TtextFactory::OpenPictureLayer() {
  const std::string chosen = pictureChooser().SelectPictureFile(ProgramFolder() + "bmp/blend/");
  if (chosen.empty()) return false;
  QImage image;
  try {
    image = LoadPicture(chosen).image;
  } catch (const std::exception& error) {
    ShowMessage(std::string("The picture cannot be laid over: ") + error.what(), kIconWarning);
    return false;
  }
  // Done only once the new picture has been read, so a cancelled choice or a failed load leaves
  // the earlier layer and its panel as they were.
  Flatten();
  const QImage& base = ImgView->Picture();
  // Centres the image at its own size. A larger one overhangs on both sides: 300 pixels over a
  // base of 100 start at -100 and end at 200.
  const double left = (base.width() - image.width()) / 2.0, top = (base.height() - image.height()) / 2.0;
  ImgView->SetLayer(CanvasLayer::kPicture, {left, top, left + image.width(), top + image.height()}, image);
  LayerOpacity->setValue(126);
  // The slider signals only a change of value. If it already stood at 126, the canvas would keep
  // the opacity of the layer before, so it is set directly as well.
  ImgView->SetOpacity(126);
  ImgView->SetSmooth(chb_interpolated->isChecked());
  pnlBitmapLayer->show();
  return true;
}

// A crop frame only marks an area, so the picture comes back uncut. The layer is removed once
// merged, so a second call returns the same picture and does not draw the layer twice.
QImage TtextFactory::Flatten() {
  if (ImgView->Layer() != CanvasLayer::kNone) {
    const QImage flat = ImgView->Layer() == CanvasLayer::kCrop ? ImgView->Picture() : ImgView->Flattened();
    ImgView->RemoveLayer();
    ImgView->SetPicture(flat);
  }
  panel_textLayer->hide();
  pnlBitmapLayer->hide();
  return ImgView->Picture();
}

// Does nothing outside crop mode or when a press beside the frame has cleared the selection.
void TtextFactory::ApplyCrop() {
  if (!CropMode || !ImgView->Selected()) return;
  const QImage& picture = ImgView->Picture();
  const PictureRect r = ClampCropRect(ImgView->LayerRect(), picture.width(), picture.height());
  // Copied out before the canvas is given a new picture, since the reference above points to the
  // one the canvas holds.
  const QImage cropped = picture.copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
  // The remembered rectangle is in the coordinates of the picture before this crop. Applying a
  // second crop replaces it with one measured on the already cropped picture.
  LastCropRect() = r;
  ImgView->RemoveLayer();
  ImgView->SetPicture(cropped);
  ImgView->SetLayer(CanvasLayer::kCrop, {0, 0, double(cropped.width()), double(cropped.height())});
}

// The opacity is not part of the look; the canvas applies it when it draws the layer.
TextLayerLook TtextFactory::Look() const {
  TextLayerLook look;
  look.text = ed_texttodraw->text();
  look.fontName = comboFonts->currentText();
  look.size = ParseInt(comboFontSize->currentText().toStdString(), 20);
  look.bold = btn_bold->isChecked();
  look.italic = btn_italic->isChecked();
  look.underline = btn_underline->isChecked();
  look.colour = ColorEditColor(ed_FontColor);
  look.shadowColour = ColorEditColor(ed_ShadowColor);
  look.shadowWidth = gb_ShadowWidth->value();
  look.blurred = chb_blurred->isChecked();
  return look;
}

// The crop must happen before closing, because flattening afterwards ignores the crop frame. With
// the frame deselected the dialog is still accepted and the picture stays whole.
void TtextFactory::Accept() {
  if (CropMode && ImgView->Selected()) ApplyCrop();
  accept();
}

void TtextFactory::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    done(QDialog::Rejected);
    return;
  }
  // Taken here before QDialog sees it, as its own handling of Enter presses the default button
  // instead of accepting the layer.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// A caller may begin its layer before the dialog is shown. The values loaded here then reach that
// layer through the controls' signals, which repaint it.
void TtextFactory::showEvent(QShowEvent* event) {
  LoadSettings();
  QDialog::showEvent(event);
}

// Accepting, rejecting and closing the window all end here, so the text settings and the window's
// place are kept even when the edit is cancelled.
void TtextFactory::done(int result) {
  StoreSettings();
  QDialog::done(result);
}

void TtextFactory::LoadSettings() {
  if (!Settings) return;
  // The font list has to be filled before a stored name can be looked up in it.
  FillFonts();
  if (!Settings->TF_FONT.empty()) {
    const int font = comboFonts->findText(QString::fromStdString(Settings->TF_FONT));
    // A font that is no longer installed gives way to the first in the list.
    comboFonts->setCurrentIndex(font >= 0 ? font : 0);
  }
  const int size = comboFontSize->findText(QString::number(Settings->TF_FONTSIZE));
  // Only listed sizes can be restored: a stored 13 is not among them and falls back to the first
  // entry, 5.
  comboFontSize->setCurrentIndex(size >= 0 ? size : 0);
  ed_texttodraw->setText(Settings->TF_TEXT.empty() ? QStringLiteral("my text...")
                                                   : QString::fromStdString(Settings->TF_TEXT));
  btn_bold->setChecked(Settings->TF_FONTBOLD);
  btn_italic->setChecked(Settings->TF_FONTITALIC);
  btn_underline->setChecked(Settings->TF_FONTUNDERLINE);
  SetColorEdit(ed_FontColor, Settings->TF_FONTCOLOR, true);
  SetColorEdit(ed_ShadowColor, Settings->TF_FONTSHADOWCOLOR, true);
  chb_blurred->setChecked(Settings->TF_FONTSHBLUR);
  cb_TextOpacity->setValue(Settings->TF_FONTOPACITY);
  gb_ShadowWidth->setValue(Settings->TF_SHADOWWIDTH);
  // The place is kept as left|top|width|height|, with fields counted from 1. Negative corners are
  // raised to 0, so -20|30|500|450| opens at 0, 30 with its size unchanged.
  const std::string& place = Settings->TF_POSITION;
  const int left = std::max(0, ParseInt(GetFieldBy(place, 1, '|'), 0));
  const int top = std::max(0, ParseInt(GetFieldBy(place, 2, '|'), 0));
  setGeometry(left, top, ParseInt(GetFieldBy(place, 3, '|'), 400), ParseInt(GetFieldBy(place, 4, '|'), 400));
}

void TtextFactory::StoreSettings() {
  if (!Settings) return;
  Settings->TF_SHADOWWIDTH = gb_ShadowWidth->value();
  Settings->TF_TEXT = ed_texttodraw->text().toStdString();
  Settings->TF_FONT = comboFonts->currentText().toStdString();
  Settings->TF_FONTSIZE = ParseInt(comboFontSize->currentText().toStdString(), 10);
  Settings->TF_FONTBOLD = btn_bold->isChecked();
  Settings->TF_FONTITALIC = btn_italic->isChecked();
  Settings->TF_FONTUNDERLINE = btn_underline->isChecked();
  Settings->TF_FONTCOLOR = ColorEditColor(ed_FontColor);
  Settings->TF_FONTSHADOWCOLOR = ColorEditColor(ed_ShadowColor);
  Settings->TF_FONTOPACITY = cb_TextOpacity->value();
  Settings->TF_FONTSHBLUR = chb_blurred->isChecked();
  // geometry() leaves out the window's border, just as setGeometry does when loading, so the place
  // does not drift from one session to the next.
  const QRect place = geometry();
  Settings->TF_POSITION = std::to_string(place.left()) + "|" + std::to_string(place.top()) + "|" +
                          std::to_string(place.width()) + "|" + std::to_string(place.height()) + "|";
}

}  // namespace vlm
