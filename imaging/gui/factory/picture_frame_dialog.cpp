/*
 * Edits a FrameSettings value through a panel of controls and draws it live on a copy of the
 * wizard's picture. The controls hold the values: ShowFrame writes them, Frame reads them back,
 * and a change in a control runs RefreshPreview. ShowFrame works between BeginFilling and
 * EndFilling, during which RefreshPreview does nothing, so a fill does not redraw once per
 * control. The wizard's settings are written in EditPictureFrame after OK, while presets travel as
 * text to and from the preset file.
 */
#include "imaging/gui/factory/picture_frame_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/core/settings/presets.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/preset_list.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "foundation/gui/colours/colour_box.h"
#include "imaging/gui/factory/factory_controls.h"

namespace vlm {
namespace {

constexpr const char* kFramePresetFile = "pfpresets.ini";
// Both the caption of the list entry and the text ChoosePreset compares with, so the two uses must
// stay the same string.
constexpr const char* kLastUsed = "[last used]";

}  // namespace

// The settings are kept by reference and read again when "[last used]" is chosen, so they must
// outlive the dialog.
Tfrm_pictureframe::Tfrm_pictureframe(TIFIni& settings, std::string projectFolder, QWidget* parent)
    : DecorationDialog(settings, std::move(projectFolder), parent) {
  setObjectName("Tfrm_pictureframe");
  setWindowTitle("Frame & Shaddow Effect");
  panel_settings = BuildSettings();
  cmb_presets = Named(new QComboBox(panelMain), "cmb_presets");
  btn_saveAsPreset = Named(new QPushButton("Save As Preset", panelMain), "btn_saveAsPreset");
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  btn_settings = Named(new QPushButton("Settings", panelMain), "btn_settings");
  Image1 = Named(new QLabel(panelMain), "Image1");
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QPushButton* button : {btn_saveAsPreset, btn_refresh, btn_settings}) button->setAutoDefault(false);

  auto* presets = new QHBoxLayout;
  presets->addWidget(cmb_presets, 1);
  presets->addWidget(btn_saveAsPreset);
  presets->addWidget(btn_refresh);
  presets->addWidget(btn_settings);
  auto* side = new QVBoxLayout;
  side->addLayout(presets);
  side->addWidget(Image1, 1);
  auto* layout = new QHBoxLayout(panelMain);
  layout->addWidget(panel_settings);
  layout->addLayout(side, 1);

  // activated comes only from a choice by the user, so filling the list loads no preset. It also
  // comes when the current entry is picked again, which lets a preset be put back after its values
  // were changed.
  connect(cmb_presets, &QComboBox::activated, this, &Tfrm_pictureframe::ChoosePreset);
  connect(btn_saveAsPreset, &QPushButton::clicked, this, &Tfrm_pictureframe::SaveAsPreset);
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_pictureframe::RefreshPreview);
  connect(btn_settings, &QPushButton::clicked, this, [this] { ShowSettingsPanel(!SettingsPanelShown()); });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  ReloadPresets();
  resize(QSize(720, 460).expandedTo(minimumSizeHint()));
}

// The constructor calls this before Image1 is made, so nothing here may draw a preview. The spin
// boxes, sliders and buttons are connected only once they have their start values.
QWidget* Tfrm_pictureframe::BuildSettings() {
  auto* panel = Named(new QWidget(panelMain), "panel_settings");
  const auto refresh = [this] { RefreshPreview(); };
  auto* frame = new QGroupBox("FRAME", panel);
  // Only the first band has a least width of 1; bands 2 and 3 go down to 0, so a frame can have
  // fewer than three.
  ud_framewidth = RangeSpin(frame, "ud_framewidth", 1, 20, 10);
  ud_frame2width = RangeSpin(frame, "ud_frame2width", 0, 20, 10);
  ud_frame3width = RangeSpin(frame, "ud_frame3width", 0, 20, 10);
  // MakeColourBox gives an edit and the row that holds it: the edit is kept as a member to read
  // and set the colour, the row goes into the form.
  const ColourBox colour1 = MakeColourBox(frame, "ed_Frame1Color", *pick_, refresh);
  const ColourBox colour2 = MakeColourBox(frame, "ed_Frame2Color", *pick_, refresh);
  const ColourBox colour3 = MakeColourBox(frame, "ed_Frame3Color", *pick_, refresh);
  ed_Frame1Color = colour1.box;
  ed_Frame2Color = colour2.box;
  ed_Frame3Color = colour3.box;
  bar_opacity = RangeSlider(frame, "bar_opacity", 1, 100, 100);
  rb_fadedFrame = Named(new QRadioButton("Faded frame", frame), "rb_fadedFrame");
  rb_frame = Named(new QRadioButton("Frame", frame), "rb_frame");
  // The two radio buttons share the group box as parent, so checking one is enough to settle both.
  rb_frame->setChecked(true);
  chb_addFrame = Named(new QCheckBox("Add Frame", frame), "chb_addFrame");
  chb_addFrame->setChecked(true);
  chb_applyToBoth =
      Named(new QCheckBox("Apply to both thumbnail and pop-up (if applicable)", frame), "chb_applyToBoth");
  auto* frameForm = new QFormLayout(frame);
  frameForm->addRow("Frame 1", ud_framewidth);
  frameForm->addRow(colour1.row);
  frameForm->addRow("Frame 2", ud_frame2width);
  frameForm->addRow(colour2.row);
  frameForm->addRow("Frame 3", ud_frame3width);
  frameForm->addRow(colour3.row);
  frameForm->addRow("Opacity(%)", bar_opacity);
  frameForm->addRow(rb_fadedFrame, rb_frame);
  frameForm->addRow(chb_addFrame);
  frameForm->addRow(chb_applyToBoth);

  auto* shadow = new QGroupBox("SHADOW", panel);
  chb_addShadow = Named(new QCheckBox("Add Shadow", shadow), "chb_addShadow");
  ud_shadowWidth = RangeSpin(shadow, "ud_shadowWidth", 1, 10, 5);
  bar_shadowopacity = RangeSlider(shadow, "bar_shadowopacity", 1, 100, 60);
  bar_shadowoffset = RangeSlider(shadow, "bar_shadowoffset", 0, 10, 0);
  const ColourBox background = MakeColourBox(shadow, "ed_shadowbgColor", *pick_, refresh);
  ed_shadowbgColor = background.box;
  auto* shadowForm = new QFormLayout(shadow);
  shadowForm->addRow(chb_addShadow);
  shadowForm->addRow("Shadow Width", ud_shadowWidth);
  shadowForm->addRow("Opacity(%)", bar_shadowopacity);
  shadowForm->addRow("Offset", bar_shadowoffset);
  shadowForm->addRow("Background", background.row);

  for (QSpinBox* box : {ud_framewidth, ud_frame2width, ud_frame3width, ud_shadowWidth})
    connect(box, &QSpinBox::valueChanged, this, refresh);
  for (QSlider* slider : {bar_opacity, bar_shadowopacity, bar_shadowoffset})
    connect(slider, &QSlider::valueChanged, this, refresh);
  // Radio buttons and check boxes meet in QAbstractButton, hence the spelled-out list type. Going
  // from one radio button to the other toggles both, so it runs the refresh twice.
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{rb_fadedFrame, rb_frame, chb_addFrame, chb_applyToBoth, chb_addShadow})
    connect(button, &QAbstractButton::toggled, this, refresh);
  // Only greys the slider out: its value stays, and Frame still reads it for a faded frame.
  connect(rb_fadedFrame, &QRadioButton::toggled, bar_opacity, [this](bool faded) { bar_opacity->setEnabled(!faded); });

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);
  layout->addWidget(shadow);
  layout->addStretch(1);
  return panel;
}

// Values outside a control's range are clamped by the control: a width1 of 0 is shown as 1, and
// Frame then gives back 1.
void Tfrm_pictureframe::ShowFrame(const FrameSettings& f) {
  BeginFilling();
  ud_framewidth->setValue(f.width1);
  ud_frame2width->setValue(f.width2);
  ud_frame3width->setValue(f.width3);
  SetColorEdit(ed_Frame1Color, f.color1, true);
  SetColorEdit(ed_Frame2Color, f.color2, true);
  SetColorEdit(ed_Frame3Color, f.color3, true);
  bar_opacity->setValue(f.opacity);
  (f.faded ? rb_fadedFrame : rb_frame)->setChecked(true);
  // Set here as well, because toggled is not emitted when the radio button was already in the
  // wanted state.
  bar_opacity->setEnabled(!f.faded);
  chb_addFrame->setChecked(f.frameOn);
  chb_applyToBoth->setChecked(f.applyToBoth);
  chb_addShadow->setChecked(f.shadowOn);
  ud_shadowWidth->setValue(f.shadowWidth);
  bar_shadowopacity->setValue(f.shadowOpacity);
  bar_shadowoffset->setValue(f.shadowOffset);
  SetColorEdit(ed_shadowbgColor, f.shadowBackground, true);
  EndFilling();
}

// Counterpart of ShowFrame. A field added to FrameSettings needs a line in both, or it comes back
// from here with its default value and OK stores that.
FrameSettings Tfrm_pictureframe::Frame() const {
  FrameSettings f;
  f.width1 = ud_framewidth->value();
  f.width2 = ud_frame2width->value();
  f.width3 = ud_frame3width->value();
  f.color1 = ColorEditColor(ed_Frame1Color);
  f.color2 = ColorEditColor(ed_Frame2Color);
  f.color3 = ColorEditColor(ed_Frame3Color);
  f.opacity = bar_opacity->value();
  f.faded = rb_fadedFrame->isChecked();
  f.frameOn = chb_addFrame->isChecked();
  f.applyToBoth = chb_applyToBoth->isChecked();
  f.shadowOn = chb_addShadow->isChecked();
  f.shadowWidth = ud_shadowWidth->value();
  f.shadowOpacity = bar_shadowopacity->value();
  f.shadowOffset = bar_shadowoffset->value();
  f.shadowBackground = ColorEditColor(ed_shadowbgColor);
  return f;
}

void Tfrm_pictureframe::ShowSettingsPanel(bool visible) { panel_settings->setVisible(visible); }
// isVisible would not do: it is false for a child while its dialog is off the screen, and
// EditPictureFrame asks after exec has closed the dialog. isHidden tells only whether the panel
// itself was hidden.
bool Tfrm_pictureframe::SettingsPanelShown() const { return !panel_settings->isHidden(); }

void Tfrm_pictureframe::RefreshPreview() {
  if (Filling()) return;
  // Each refresh starts from the undecorated picture, so a changed width replaces the earlier
  // frame instead of adding to it.
  Picture preview = buffer_;
  const FrameSettings frame = Frame();
  DrawPictureFrame(preview, frame, 1);
  // Comes second, so the shadow is worked out on the picture with its frame already drawn.
  DrawPictureShadow(preview, frame);
  // With no picture to show the label is cleared, so that no earlier preview stays on it.
  if (preview.isEmpty()) {
    Image1->clear();
    return;
  }
  Image1->setPixmap(QPixmap::fromImage(preview.image));
}

// The last-used entry is not part of the preset file, so it is added after the file's entries each
// time the list is filled.
void Tfrm_pictureframe::ReloadPresets() {
  FillPresetList(*cmb_presets, kFramePresetFile);
  // If the list was empty, the added entry becomes the current one; the blocker keeps that change
  // quiet.
  const QSignalBlocker quiet(cmb_presets);
  cmb_presets->addItem(kLastUsed);
}

void Tfrm_pictureframe::ChoosePreset(int index) {
  const std::string name = cmb_presets->itemText(index).toStdString();
  // Both branches start from the values on show: one keeps the shadow background from them, the
  // other hands them to FrameFromPresetText along with the preset's text.
  FrameSettings frame = Frame();
  if (name == kLastUsed) {
    // The stored settings replace every value except the shadow's background, which stays as it is
    // shown.
    const TColor background = frame.shadowBackground;
    frame = FrameFromSettings(settings_);
    frame.shadowBackground = background;
  } else {
    // Presets are looked up in upper case, so an entry "Soft edge" is asked for as "SOFT EDGE".
    const std::string text = LoadPreset(kFramePresetFile, UpperAscii(name), "");
    if (text == kManageReset) ReloadPresets();
    // Such a text reports on the preset list and describes no frame, so the controls keep their
    // values. The reset check stands before this return so that the list can still be refilled.
    if (text.starts_with("MANAGE:")) return;
    frame = FrameFromPresetText(text, frame);
  }
  ShowFrame(frame);
}

void Tfrm_pictureframe::SaveAsPreset() {
  // Saves what the controls show at this moment, without waiting for OK. The list is read again
  // only when SavePresetAs gives back a non-empty string.
  if (!SavePresetAs(kFramePresetFile, FramePresetText(Frame()), MediaFolder(), true).empty()) ReloadPresets();
}

// The controls are filled before the picture is set, so that a preview drawn from then on already
// has the stored frame.
bool EditPictureFrame(TIFIni& settings, const Picture& picture, const std::string& projectFolder, QWidget* parent) {
  Tfrm_pictureframe dialog(settings, projectFolder, parent);
  dialog.ShowFrame(FrameFromSettings(settings));
  dialog.ShowSettingsPanel(settings.IF_SETTINGS_OPEN);
  dialog.SetPicture(picture);
  // Leaves before both writes below, so after Cancel neither the frame nor the state of the
  // settings panel is stored.
  if (dialog.exec() != QDialog::Accepted) return false;
  StoreFrameSettings(dialog.Frame(), settings);
  settings.IF_SETTINGS_OPEN = dialog.SettingsPanelShown();
  return true;
}

}  // namespace vlm
