/*
 * Builds the colour dialog and keeps its picker, channel boxes, hex box, preview and opacity
 * slider on one colour. An edit in one of the colour inputs or a click on a swatch ends in
 * SelectColor, which stores the colour and updates the other controls, leaving out the one named
 * as source. Signal blockers and the busy flag stop these updates from returning as new edits. The
 * palette holds the built-in swatches first and the open project's presets behind them, and the
 * index kBuiltInSwatches divides the two when presets are loaded, saved or removed.
 */
#include "foundation/gui/colours/color_dialog.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/core/colours/colour_presets.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/files/paths/open_project_link.h"
#include "foundation/gui/colours/color_preview.h"
#include "foundation/gui/colours/hue_picker.h"
#include "foundation/core/colours/qt_color.h"
#include "foundation/gui/colours/swatch_palette.h"
#include "foundation/gui/dialogs/widget_place.h"

namespace vlm {
namespace {

// The list must have exactly kBuiltInSwatches entries, since the presets start at that index. More
// would not compile, and fewer would leave null pointers for the constructor's loop.
constexpr const char* kBuiltInColors[Tvlm_colordlg::kBuiltInSwatches] = {
    "000000", "993300", "333300", "003300", "003366", "000080", "333335", "333333", "800000", "FF6600",
    "808000", "908209", "B5C908", "ABA726", "E0CE00", "008000", "008080", "0000FF", "666699", "808080",
    "FF0000", "FF9900", "99CC00", "339966", "33CCCC", "3366FF", "800080", "999999", "FF00FF", "FFCC00",
    "FFFF00", "00FF00", "00FFFF", "00CCFF", "993366", "C0C0C0", "FF99CC", "FFCC99", "FFFF99", "CCFFCC",
    "CCFFFF", "99CCFF", "CC99FF", "FFFFFF", "D4D4D4", "BFBFBF"};

constexpr int kPaletteWidth = 356;

QSpinBox* ChannelSpin(QWidget* parent, const char* name) {
  auto* spin = Named(new QSpinBox(parent), name);
  // This range is what lets spin_Change narrow the values to 8 bits without loss.
  spin->setRange(0, 255);
  spin->setMinimumWidth(60);
  return spin;
}

}  // namespace

// Laid out by Qt layouts sized from the font; the picker and the palette keep
// their designed sizes, the texts take what they need.
Tvlm_colordlg::Tvlm_colordlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName("vlm_colordlg");
  setWindowTitle("Color");

  SLHColorPicker1 = Named(new HueLightnessPicker(this), "SLHColorPicker1");
  SLHColorPicker1->setFixedSize(246, 180);
  mbColorPreview1 = Named(new OpacityPreview(this), "mbColorPreview1");
  mbColorPreview1->setMinimumSize(102, 50);
  mbColorPreview1->setToolTip("Selected color");
  spin_red = ChannelSpin(this, "spin_red");
  spin_green = ChannelSpin(this, "spin_green");
  spin_blue = ChannelSpin(this, "spin_blue");
  ed_hex = Named(new QLineEdit(this), "ed_hex");
  ed_hex->setMinimumWidth(60);
  lab_opacity = Named(new QLabel(this), "lab_opacity");
  track_opacity = Named(new QSlider(Qt::Horizontal, this), "track_opacity");
  track_opacity->setRange(0, 100);
  // No signal is connected yet, so the label's first text has to be set by hand.
  track_opacity->setValue(100);
  lab_opacity->setText("Opacity: 100");
  // The widest text the label shows, so the slider does not move as it changes.
  lab_opacity->setMinimumWidth(lab_opacity->fontMetrics().horizontalAdvance("Opacity: 100") + 4);

  mbColorPalette1 = Named(new SwatchPalette(this), "mbColorPalette1");
  // The width is fixed and the height follows the number of swatches, see FitToPalette.
  mbColorPalette1->setFixedWidth(kPaletteWidth);
  mbColorPalette1->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  RemoveColor1 = PopupMenu1->addAction("Remove Color");
  RemoveColor1->setObjectName("RemoveColor1");

  btn_Ok = Named(new QPushButton("Ok", this), "btn_Ok");
  btn_Ok->setDefault(true);
  btn_Cancel = Named(new QPushButton("Cancel", this), "btn_Cancel");
  btn_saveAsPreset = Named(new QPushButton("Add Color To Presets", this), "btn_saveAsPreset");
  for (QPushButton* button : {btn_Ok, btn_Cancel, btn_saveAsPreset}) button->setMinimumWidth(130);

  auto* channels = new QGridLayout;
  channels->addWidget(mbColorPreview1, 0, 0, 1, 2);
  // The order here is the order on screen: the four rows go below the preview, which takes row 0.
  const std::pair<const char*, QWidget*> rows[] = {
      {"Red", spin_red}, {"Green", spin_green}, {"Blue", spin_blue}, {"Hex", ed_hex}};
  for (int row = 0; row < 4; ++row) {
    channels->addWidget(new QLabel(rows[row].first, this), row + 1, 0);
    channels->addWidget(rows[row].second, row + 1, 1);
  }
  // Row 5 is empty and takes the spare height, which keeps the rows above it together.
  channels->setRowStretch(5, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(SLHColorPicker1, 0, Qt::AlignTop);
  top->addLayout(channels);
  auto* opacity = new QHBoxLayout;
  opacity->addWidget(lab_opacity);
  opacity->addWidget(track_opacity, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btn_Ok);
  buttons->addWidget(btn_Cancel);
  buttons->addStretch(1);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(top, 0, 0);
  layout->addLayout(buttons, 0, 1);
  layout->addLayout(opacity, 1, 0);
  layout->addWidget(mbColorPalette1, 2, 0, Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(btn_saveAsPreset, 2, 1, Qt::AlignTop);
  // The dialog is as large as its content, and follows the palette's height.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(mbColorPalette1, &SwatchPalette::SelColorChange, this, &Tvlm_colordlg::mbColorPalette1SelColorChange);
  // The point arrives in the palette's own coordinates, while popup expects screen coordinates.
  connect(mbColorPalette1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(mbColorPalette1->mapToGlobal(at)); });
  // The state of the menu entry is worked out each time the menu is about to open, from the
  // selection at that moment.
  connect(PopupMenu1, &QMenu::aboutToShow, this, &Tvlm_colordlg::PopupMenu1Popup);
  connect(RemoveColor1, &QAction::triggered, this, &Tvlm_colordlg::RemoveColor1Click);
  for (QSpinBox* spin : {spin_red, spin_green, spin_blue})
    connect(spin, &QSpinBox::valueChanged, this, &Tvlm_colordlg::spin_Change);
  // textEdited reports typing but not setText, so the text SelectColor writes does not come back
  // here.
  connect(ed_hex, &QLineEdit::textEdited, this, &Tvlm_colordlg::ed_hexEdited);
  connect(SLHColorPicker1, &HueLightnessPicker::Change, this, &Tvlm_colordlg::SLHColorPicker1Change);
  connect(track_opacity, &QSlider::valueChanged, this, &Tvlm_colordlg::track_opacityChange);
  connect(btn_saveAsPreset, &QPushButton::clicked, this, &Tvlm_colordlg::btn_saveAsPresetClick);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The built-in swatches must be in place before LoadPresets, which cuts the palette back to
  // their number and appends. A swatch's name carries its opacity as text, here "100".
  for (const char* hex : kBuiltInColors) mbColorPalette1->Add({HtmlToColor(hex), "100"});
  LoadPresets();
  FitToPalette();
}

// The source names the control the change came from: "SLHp", "rgb" or "hex" leaves that control as
// the user set it, and another value, such as "cp" for the palette, updates them all.
void Tvlm_colordlg::SelectColor(const QString& source, TColor color, int opacity) {
  selected_ = color;
  mbColorPreview1->setColor(ToQColor(color));
  mbColorPreview1->setOpacity(opacity);
  {
    // With its signals blocked the slider does not call track_opacityChange, so preview and label
    // are set in this method.
    const QSignalBlocker quiet(track_opacity);
    track_opacity->setValue(opacity);
  }
  // Reading the slider back shows the value after its limits: an opacity of 150 appears as 100.
  lab_opacity->setText(QString("Opacity: %1").arg(track_opacity->value()));
  if (source != "SLHp") SLHColorPicker1->setColor(ToQColor(color));
  // The dialog's own updates must not look like the user's edits.
  if (source != "rgb") {
    const QSignalBlocker r(spin_red), g(spin_green), b(spin_blue);
    spin_red->setValue(RedOf(color));
    spin_green->setValue(GreenOf(color));
    spin_blue->setValue(BlueOf(color));
  }
  // Rewriting the box during typing would turn "F80" into six digits under the user's cursor. From
  // another source the box receives a complete value, so OK is enabled again in case a half-typed
  // one had disabled it.
  if (source != "hex") {
    ed_hex->setText(QString::fromStdString(ColorToHtml(color)));
    btn_Ok->setEnabled(true);
  }
}

TColor Tvlm_colordlg::ReadColor(int& opacity) const {
  // The opacity lives in the slider alone, while the colour is the one SelectColor stored last.
  opacity = track_opacity->value();
  return selected_;
}

void Tvlm_colordlg::FitToPalette() {
  mbColorPalette1->FitHeight();
  // Activating the layout applies the palette's new height at once, and the fixed-size constraint
  // resizes the dialog with it.
  layout()->activate();
}

void Tvlm_colordlg::LoadPresets() {
  // Dropping the old presets first means a repeated load does not double them.
  mbColorPalette1->Truncate(kBuiltInSwatches);
  for (const ColorPreset& preset : ParseColorPresets(openProjectLink().ProjectColors()))
    mbColorPalette1->Add({preset.color, QString::fromStdString(preset.opacity)});
}

// Rebuilds the whole preset list from the palette, so a change must be made there before this is
// called. The swatch name goes back into the preset as its opacity.
void Tvlm_colordlg::SavePresets() {
  std::vector<ColorPreset> presets;
  for (int i = kBuiltInSwatches; i < mbColorPalette1->count(); ++i)
    presets.push_back({mbColorPalette1->swatch(i).name.toStdString(), mbColorPalette1->swatch(i).color});
  openProjectLink().SetProjectColors(FormatColorPresets(presets));
}

void Tvlm_colordlg::mbColorPalette1SelColorChange() {
  const int index = mbColorPalette1->selectedIndex();
  // A negative index means no swatch is selected, and the current colour stays.
  if (index < 0) return;
  const Swatch& swatch = mbColorPalette1->swatch(index);
  // SelectColor sets the picker's colour without blocking its signals. While busy is set,
  // SLHColorPicker1Change ignores a Change sent in answer, which could otherwise replace the
  // chosen colour with the picker's own reading of it.
  busy = true;
  SelectColor("cp", swatch.color, ParseInt(swatch.name.toStdString(), 0));
  busy = false;
}

// Serves the three boxes alike: it reads them all, so a new red is combined with the green and
// blue already shown.
void Tvlm_colordlg::spin_Change() {
  busy = true;
  SelectColor("rgb",
              RGBToColor(static_cast<std::uint8_t>(spin_red->value()), static_cast<std::uint8_t>(spin_green->value()),
                         static_cast<std::uint8_t>(spin_blue->value())),
              track_opacity->value());
  busy = false;
}

// "#" and three or six hex digits; only a whole value is applied, and OK
// waits until the box holds one.
void Tvlm_colordlg::ed_hexEdited(const QString& text) {
  static const QRegularExpression kHexColor("^#?([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$");
  const QRegularExpressionMatch match = kHexColor.match(text.trimmed());
  btn_Ok->setEnabled(match.hasMatch());
  if (!match.hasMatch()) return;
  // The captured group leaves out the "#". Typing "123" applies 112233, a fourth digit disables OK
  // while that colour stays selected, and "123456" applies the full value.
  QString digits = match.captured(1);
  if (digits.size() == 3)
    digits = QString(digits[0]).repeated(2) + QString(digits[1]).repeated(2) + QString(digits[2]).repeated(2);
  busy = true;
  SelectColor("hex", HtmlToColor(digits.toStdString()), track_opacity->value());
  busy = false;
}

void Tvlm_colordlg::SLHColorPicker1Change() {
  // Reached with busy set when the picker answers an update from the palette, the channel boxes or
  // the hex box.
  if (busy) return;
  SelectColor("SLHp", FromQColor(SLHColorPicker1->color()), track_opacity->value());
}

// Runs for the user's moves of the slider; the colour itself is not touched, so SelectColor is not
// needed.
void Tvlm_colordlg::track_opacityChange(int value) {
  mbColorPreview1->setOpacity(value);
  lab_opacity->setText(QString("Opacity: %1").arg(value));
}

void Tvlm_colordlg::btn_saveAsPresetClick() {
  mbColorPalette1->Add({selected_, QString::number(track_opacity->value())});
  FitToPalette();
  // The presets go to the project link at once rather than on OK, so Cancel does not take the new
  // one back.
  SavePresets();
}

void Tvlm_colordlg::PopupMenu1Popup() {
  // No selection gives a negative index, which falls below the limit just as the built-in swatches
  // do.
  RemoveColor1->setEnabled(mbColorPalette1->selectedIndex() >= kBuiltInSwatches);
}

void Tvlm_colordlg::RemoveColor1Click() {
  // Built-in swatches are never removed, even if the menu was not refreshed.
  if (mbColorPalette1->selectedIndex() < kBuiltInSwatches) return;
  // The swatch has to leave the palette first, because both the new height and the saved list are
  // taken from what remains.
  mbColorPalette1->RemoveAt(mbColorPalette1->selectedIndex());
  FitToPalette();
  SavePresets();
}

}  // namespace vlm
