/*
 * Edits a text mark and a picture mark, each with its own switch, and previews them on a copy of
 * the picture. The controls hold the values: ShowWatermark fills them under the filling guard,
 * Watermark reads them, and changes run RefreshPreview. The preview goes by way of files:
 * MakeWatermarkPngs writes the marks into the project's "tempimages/" folder, and they are drawn
 * from there over the copy. The caller's settings are written in the handler of the OK button,
 * before the dialog is accepted.
 */
#include "imaging/gui/factory/watermark_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/core/settings/presets.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/preset_list.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/placement.h"
#include "foundation/gui/colours/colour_box.h"
#include "imaging/gui/factory/factory_controls.h"

namespace vlm {
namespace {

constexpr const char* kWatermarkPresetFile = "wmark.ini";
// The index is what WatermarkSettings keeps and DrawPngAt receives, so the order must not change:
// 0 to 8 run row by row from the top left, and 9 is "tile".
constexpr const char* kPositions[] = {"top left",     "top ",        "top right", "center left",  "center",
                                      "center right", "bottom left", "bottom",    "bottom right", "tile"};

QComboBox* PositionList(QWidget* parent, const char* name) {
  auto* combo = Named(new QComboBox(parent), name);
  for (const char* position : kPositions) combo->addItem(position);
  return combo;
}

// Angles are kept as text and not as an index, so the entries must keep their spelling for a
// stored angle to be found again.
QComboBox* AngleList(QWidget* parent, const char* name) {
  auto* combo = Named(new QComboBox(parent), name);
  for (const char* angle : kWatermarkAngles) combo->addItem(angle);
  return combo;
}

// The entry with that text; none (-1) when the list has no such entry.
void SelectEntry(QComboBox* combo, const std::string& text) {
  // The match is exact, case included. With -1 the box shows nothing, and Watermark then reads an
  // empty text from it.
  combo->setCurrentIndex(combo->findText(QString::fromStdString(text)));
}

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

// The OK handler writes through the settings reference, so the settings must outlive the dialog.
Tfrm_watermark::Tfrm_watermark(TIFIni& settings, std::string projectFolder, QWidget* parent)
    : DecorationDialog(settings, std::move(projectFolder), parent) {
  setObjectName("Tfrm_watermark");
  setWindowTitle("Watermark Effect");
  chb_watermarkText = Named(new QCheckBox("Watermark Text", panelMain), "chb_watermarkText");
  chb_watermarkImage = Named(new QCheckBox("Watermark Image", panelMain), "chb_watermarkImage");
  panel_text = BuildTextPanel();
  panel_image = BuildImagePanel();
  cmb_presets = Named(new QComboBox(panelMain), "cmb_presets");
  btn_saveAsPreset = Named(new QPushButton("Save As Preset", panelMain), "btn_saveAsPreset");
  btn_saveAsPreset->setAutoDefault(false);
  image_watermarkpreview = Named(new QLabel(panelMain), "image_watermarkpreview");
  image_watermarkpreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* controls = new QVBoxLayout;
  controls->addWidget(chb_watermarkText);
  controls->addWidget(panel_text);
  controls->addWidget(chb_watermarkImage);
  controls->addWidget(panel_image);
  controls->addStretch(1);
  auto* presets = new QHBoxLayout;
  presets->addWidget(cmb_presets, 1);
  presets->addWidget(btn_saveAsPreset);
  auto* side = new QVBoxLayout;
  side->addLayout(presets);
  side->addWidget(image_watermarkpreview, 1);
  auto* layout = new QHBoxLayout(panelMain);
  layout->addLayout(controls);
  layout->addLayout(side, 1);

  for (QCheckBox* check : {chb_watermarkText, chb_watermarkImage})
    connect(check, &QCheckBox::toggled, this, [this] {
      // Sets both panels from their own switches, so one handler can serve both boxes.
      EnablePanels();
      RefreshPreview();
    });
  // Only a choice by the user emits activated, so refilling the list does not load a preset.
  connect(cmb_presets, &QComboBox::activated, this, &Tfrm_watermark::ChoosePreset);
  connect(btn_saveAsPreset, &QPushButton::clicked, this, &Tfrm_watermark::SaveAsPreset);
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    // Stored before accept, so the new values are in the caller's settings when exec returns.
    StoreWatermarkSettings(Watermark(), settings_);
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  ReloadPresets();
  // The switches start unchecked and have emitted no toggled yet, so the panels are brought in
  // line once by hand.
  EnablePanels();
  resize(QSize(760, 480).expandedTo(minimumSizeHint()));
}

// Start values go in before the lists, the opacity box and the text boxes are connected, so these
// set off no refresh while the panel is being built.
QWidget* Tfrm_watermark::BuildTextPanel() {
  auto* panel = Named(new QGroupBox(panelMain), "panel_text");
  const auto refresh = [this] { RefreshPreview(); };
  cmb_textPosition = PositionList(panel, "cmb_textPosition");
  ud_textOpacity = RangeSpin(panel, "ud_textOpacity", 1, 100, 30);
  cmb_textAngle = AngleList(panel, "cmb_textAngle");
  ed_Watermarktext = Named(new QLineEdit("ZivuzIRIV", panel), "ed_Watermarktext");
  cmb_font = Named(new QComboBox(panel), "cmb_font");
  cmb_font->addItems(QFontDatabase::families());
  // The size stays text all the way into WatermarkSettings; this dialog does not turn it into a
  // number.
  ed_fontSize = Named(new QLineEdit("60", panel), "ed_fontSize");
  const ColourBox colour = MakeColourBox(panel, "ed_font_color", *pick_, refresh);
  ed_font_color = colour.box;
  ed_font_color->setText("ffffff");
  auto* form = new QFormLayout(panel);
  form->addRow("Watermark Position", cmb_textPosition);
  form->addRow("Opacity", ud_textOpacity);
  form->addRow("Angle", cmb_textAngle);
  form->addRow("Text", ed_Watermarktext);
  form->addRow("Font", cmb_font);
  form->addRow("Size", ed_fontSize);
  form->addRow("Color", colour.row);
  // currentIndexChanged is emitted for changes made by code too, which is why ShowWatermark needs
  // the filling guard.
  for (QComboBox* combo : {cmb_textPosition, cmb_textAngle, cmb_font})
    connect(combo, &QComboBox::currentIndexChanged, this, refresh);
  connect(ud_textOpacity, &QSpinBox::valueChanged, this, refresh);
  for (QLineEdit* edit : {ed_Watermarktext, ed_fontSize}) connect(edit, &QLineEdit::textChanged, this, refresh);
  return panel;
}

QWidget* Tfrm_watermark::BuildImagePanel() {
  auto* panel = Named(new QGroupBox(panelMain), "panel_image");
  const auto refresh = [this] { RefreshPreview(); };
  ed_watermarkPath = Named(new QLineEdit(panel), "ed_watermarkPath");
  btn_browseWatermark = Named(new QPushButton("...", panel), "btn_browseWatermark");
  btn_browseWatermark->setToolTip("Browse for watermark image");
  btn_browseWatermark->setAutoDefault(false);
  cmb_imagePosition = PositionList(panel, "cmb_imagePosition");
  // The least value is 10 here but 1 for the text: an image opacity of 5 is shown, and read back,
  // as 10.
  ud_imageOpacity = RangeSpin(panel, "ud_imageOpacity", 10, 100, 30);
  cmb_imageAngle = AngleList(panel, "cmb_imageAngle");
  auto* path = new QHBoxLayout;
  path->addWidget(ed_watermarkPath, 1);
  path->addWidget(btn_browseWatermark);
  auto* form = new QFormLayout(panel);
  form->addRow(path);
  form->addRow("Watermark Position", cmb_imagePosition);
  form->addRow("Opacity", ud_imageOpacity);
  form->addRow("Angle", cmb_imageAngle);
  connect(btn_browseWatermark, &QPushButton::clicked, this, [this] {
    const QString chosen = SelectFile({}, this, "Select Transparant Png Image", "Png Image (*.png)|*.png|", false);
    // Without a chosen file the path already in the box stays.
    if (chosen.isEmpty()) return;
    // Setting the text emits textChanged, so the preview follows without a call here.
    ed_watermarkPath->setText(chosen);
  });
  // Emitted for each typed character, so RefreshPreview also has to cope with paths that are only
  // half typed.
  connect(ed_watermarkPath, &QLineEdit::textChanged, this, refresh);
  for (QComboBox* combo : {cmb_imagePosition, cmb_imageAngle})
    connect(combo, &QComboBox::currentIndexChanged, this, refresh);
  connect(ud_imageOpacity, &QSpinBox::valueChanged, this, refresh);
  return panel;
}

// Only greys the panels out. The values of a disabled panel stay, and Watermark still reads them,
// so a mark that is switched off keeps its text, place and opacity.
void Tfrm_watermark::EnablePanels() {
  panel_text->setEnabled(chb_watermarkText->isChecked());
  panel_image->setEnabled(chb_watermarkImage->isChecked());
}

void Tfrm_watermark::ShowWatermark(const WatermarkSettings& w) {
  // The setters below can emit their change signals; the guard keeps RefreshPreview, which writes
  // files, from running for each of them.
  BeginFilling();
  chb_watermarkImage->setChecked(w.imageOn);
  ed_watermarkPath->setText(QString::fromStdString(w.imagePath));
  cmb_imagePosition->setCurrentIndex(w.imagePosition);
  SelectEntry(cmb_imageAngle, w.imageAngle);
  ud_imageOpacity->setValue(w.imageOpacity);
  chb_watermarkText->setChecked(w.textOn);
  cmb_textPosition->setCurrentIndex(w.textPosition);
  SelectEntry(cmb_textAngle, w.textAngle);
  ud_textOpacity->setValue(w.textOpacity);
  ed_font_color->setText(QString::fromStdString(w.fontColor));
  // The list is not editable, so this only selects a matching entry; a font family that is not in
  // the list leaves the selection as it was.
  cmb_font->setCurrentText(QString::fromStdString(w.fontName));
  ed_fontSize->setText(QString::fromStdString(w.fontSize));
  ed_Watermarktext->setText(QString::fromStdString(w.text));
  EnablePanels();
  EndFilling();
}

// Counterpart of ShowWatermark: positions are read as indexes, while angles and the font are read
// as text. A new field needs a line in both, or OK stores its default value.
WatermarkSettings Tfrm_watermark::Watermark() const {
  WatermarkSettings w;
  w.imageOn = chb_watermarkImage->isChecked();
  w.imagePath = Text(ed_watermarkPath);
  w.imagePosition = cmb_imagePosition->currentIndex();
  w.imageAngle = cmb_imageAngle->currentText().toStdString();
  w.imageOpacity = ud_imageOpacity->value();
  w.textOn = chb_watermarkText->isChecked();
  w.textPosition = cmb_textPosition->currentIndex();
  w.textAngle = cmb_textAngle->currentText().toStdString();
  w.textOpacity = ud_textOpacity->value();
  w.fontColor = Text(ed_font_color);
  w.fontName = cmb_font->currentText().toStdString();
  w.fontSize = Text(ed_fontSize);
  w.text = Text(ed_Watermarktext);
  return w;
}

void Tfrm_watermark::RefreshPreview() {
  // Nothing is drawn during a fill or while there is no picture to draw on.
  if (Filling() || buffer_.isEmpty()) return;
  Picture preview = buffer_;
  const WatermarkSettings shown = Watermark();
  if (shown.imageOn || shown.textOn) {
    // MakeWatermarkPngs takes its values from a TIFIni. A scratch one carries them, because
    // writing to settings_ would keep the edits even after Cancel.
    TIFIni current;
    StoreWatermarkSettings(shown, current);
    // Joined without a separator, so the project folder must end in "/": "site/" gives
    // "site/tempimages/".
    const std::string folder = projectFolder_ + "tempimages/";
    try {
      // Both files are made anew from the values on show, even if only one mark is switched on;
      // the switches are then tested for the drawing.
      MakeWatermarkPngs(folder + "watermark_text.png", folder + "watermark_image.png", current);
      // Drawn before the text, so the text lies on top where the two marks overlap.
      if (shown.imageOn) DrawPngAt(preview, folder + "watermark_image.png", shown.imagePosition);
      if (shown.textOn) DrawPngAt(preview, folder + "watermark_text.png", shown.textPosition);
    } catch (const PictureError&) {
      // The preview shows what could be drawn; the watermark files are remade at the next change.
    }
  }
  // Also reached after a PictureError and with both switches off, when the plain picture is shown.
  image_watermarkpreview->setPixmap(QPixmap::fromImage(preview.image));
}

void Tfrm_watermark::ReloadPresets() { FillPresetList(*cmb_presets, kWatermarkPresetFile); }

void Tfrm_watermark::ChoosePreset(int index) {
  if (index <= 0) return;  // "select preset..."
  const std::string text = LoadPreset(kWatermarkPresetFile, cmb_presets->itemText(index).toStdString(), MediaFolder());
  if (text == kManageReset) ReloadPresets();
  // A text of this kind reports on the preset list and describes no watermark, so the controls
  // keep their values.
  if (text.starts_with("MANAGE:")) return;
  // LoadWatermarkParams changes this value in place, so it is given the values on show to work on
  // instead of the defaults.
  WatermarkSettings watermark = Watermark();
  LoadWatermarkParams(text, true, watermark);
  ShowWatermark(watermark);
}

void Tfrm_watermark::SaveAsPreset() {
  // Saves the values on show at once, independent of OK; a non-empty answer means the list has to
  // be read again.
  if (!SavePresetAs(kWatermarkPresetFile, WatermarkParamsText(Watermark()), MediaFolder(), true).empty())
    ReloadPresets();
}

// The OK handler has already stored the values by the time exec returns, so nothing is left to
// copy here and the result only tells the caller whether that happened.
bool EditWatermark(TIFIni& settings, const Picture& picture, const std::string& projectFolder, QWidget* parent) {
  Tfrm_watermark dialog(settings, projectFolder, parent);
  dialog.ShowWatermark(WatermarkFromSettings(settings));
  dialog.SetPicture(picture);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vlm
