/*
 * Edits the values of a font image and shows the picture they make. A record or a preset goes
 * through ApplyValues into the controls, and Values() reads the controls back for the preview, for
 * presets and for the caller. Signals of the controls lead to RefreshPreview, which renders a
 * temporary picture into the project folder; loading_ holds it back while controls are being
 * filled. The arrows mirror the Text Left and Text Top boxes, which hold the real offsets.
 * FillFonts must run before LoadRecord, because the record's font is chosen from the list.
 */
#include "properties/gui/font_image/font_image_dialog.h"

#include <QAction>
#include <QTextCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/ports/key_state.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/product_links.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/controls/named_controls.h"
#include "foundation/core/files/folders/folders.h"
#include "properties/core/font_image/font_image_preset.h"
#include "properties/gui/font_image/edit_font_image.h"
#include "properties/gui/font_image/offset_arrow.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm::props {
namespace {

constexpr int kSymbolColumns = 17;
constexpr int kSymbolRows = 16;
// Cell 0 shows code 33, and codes run along the rows: row 2, column 0 is 33 + 2 * 17 = 67, the
// letter C.
constexpr int kFirstSymbol = 33;
constexpr long long kFontImageHelpEntry = 1362140202LL;
// The arrows stand a little before the text: the left arrow 5 pixels left of
// the left offset, the top arrow 9 pixels below the top offset.
constexpr int kLeftArrowShift = 5;
constexpr int kTopArrowShift = 9;

template <typename W>
W* FontDialogNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

int FontDialogColour(const QLineEdit* box) { return static_cast<int>(ColorEditColor(box)); }

}  // namespace

// Builds the controls, which their Qt parents own, and then connects them. The fonts and the
// record are loaded later, by FormShow or by EditFontImage when the dialog is not shown. Paths are
// made by appending to projectFolder, so it must end in a slash.
TSimple_bitmap::TSimple_bitmap(const std::string& projectFolder, int charset, QWidget* parent)
    : TfrmDefaultDialog(parent), projectFolder_(projectFolder), charset_(charset) {
  setObjectName("TSimple_bitmap");
  setWindowTitle("Font-Image Generator");
  auto* column = new QVBoxLayout(panelMain);

  auto* top = new QHBoxLayout;
  memo_text = FontDialogNamed(new QPlainTextEdit(panelMain), "memo_text");
  memo_text->setMaximumHeight(fontMetrics().height() * 4);
  top->addWidget(memo_text, 2);
  grid_symbols = FontDialogNamed(new QTableWidget(kSymbolRows, kSymbolColumns, panelMain), "grid_symbols");
  grid_symbols->horizontalHeader()->hide();
  grid_symbols->verticalHeader()->hide();
  grid_symbols->horizontalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  grid_symbols->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  grid_symbols->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_symbols->setMaximumHeight(fontMetrics().height() * 8);
  top->addWidget(grid_symbols, 3);
  column->addLayout(top);

  img_preview = FontDialogNamed(new QLabel(panelMain), "img_preview");
  img_preview->setMinimumHeight(fontMetrics().height() * 6);
  // Top-left, so the arrows' rulers and the picture share one origin.
  img_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  img_preview->setAutoFillBackground(true);
  arrow_left = FontDialogNamed(new OffsetArrow(Qt::Horizontal, panelMain), "arrow_left");
  arrow_top = FontDialogNamed(new OffsetArrow(Qt::Vertical, panelMain), "arrow_top");
  auto* canvas = new QGridLayout;
  // A gap would shift the arrows against the picture whose pixels they measure.
  canvas->setSpacing(0);
  canvas->addWidget(arrow_left, 0, 1);
  canvas->addWidget(arrow_top, 1, 0);
  canvas->addWidget(img_preview, 1, 1);
  canvas->setRowStretch(1, 1);
  canvas->setColumnStretch(1, 1);
  column->addLayout(canvas, 1);

  panel_settings = FontDialogNamed(new QWidget(panelMain), "panel_settings");
  auto* grid = new QGridLayout(panel_settings);
  cb_fonts = FontDialogNamed(new QComboBox(panel_settings), "cb_fonts");
  cb_size = FontDialogNamed(new QComboBox(panel_settings), "cb_size");
  // ApplyValues selects a size by its text, so a size outside this list cannot be selected.
  for (int size : kFontImageSizes) cb_size->addItem(QString::number(size));
  btn_bold = NewToggleButton(panel_settings, "btn_bold", "B");
  btn_italic = NewToggleButton(panel_settings, "btn_italic", "I");
  btn_underline = NewToggleButton(panel_settings, "btn_underline", "U");
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(cb_fonts, 1);
  fontRow->addWidget(cb_size);
  fontRow->addWidget(btn_bold);
  fontRow->addWidget(btn_italic);
  fontRow->addWidget(btn_underline);
  grid->addLayout(fontRow, 0, 0, 1, 4);

  // Returns the edit box and hands the button out through the reference, so one call sets both
  // members.
  const auto colourBox = [&](const char* editName, const char* buttonName, QToolButton*& button) {
    auto* edit = FontDialogNamed(new QLineEdit(panel_settings), editName);
    edit->setMaxLength(6);
    button = FontDialogNamed(new QToolButton(panel_settings), buttonName);
    button->setText("...");
    return edit;
  };
  ed_fontcolor = colourBox("ed_fontcolor", "btn_fontcolor", btn_fontcolor);
  ed_bgcolor = colourBox("ed_bgcolor", "btn_bgcolor", btn_bgcolor);
  ed_shadowcolor = colourBox("ed_shadowcolor", "btn_shadowcolor", btn_shadowcolor);
  auto* colours = new QFormLayout;
  const auto colourRow = [&](const char* caption, QLineEdit* edit, QToolButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(button);
    colours->addRow(caption, row);
  };
  colourRow("Text Color", ed_fontcolor, btn_fontcolor);
  colourRow("Background", ed_bgcolor, btn_bgcolor);
  colourRow("Shadow Color", ed_shadowcolor, btn_shadowcolor);
  grid->addLayout(colours, 1, 0);

  auto* effects = new QFormLayout;
  chb_shadow = FontDialogNamed(new QCheckBox("Enabled", panel_settings), "chb_shadow");
  chb_blur = FontDialogNamed(new QCheckBox("Shadow blur", panel_settings), "chb_blur");
  tb_shadowoffset = NewTrackBar(panel_settings, "tb_shadowoffset", 1, 10);
  effects->addRow("Shadow", chb_shadow);
  effects->addRow("", chb_blur);
  effects->addRow("Shadow Offset", tb_shadowoffset);
  chb_transparent = FontDialogNamed(new QCheckBox("Transparent", panel_settings), "chb_transparent");
  effects->addRow("", chb_transparent);
  // The slider's value, 0 to 3, goes unscaled into the render request as the orientation.
  tb_angle = NewTrackBar(panel_settings, "tb_angle", 0, 3);
  effects->addRow("Text Angle", tb_angle);
  grid->addLayout(effects, 1, 1);

  auto* reflection = new QFormLayout;
  chb_reflection = FontDialogNamed(new QCheckBox("Enabled", panel_settings), "chb_reflection");
  tb_reheight = NewTrackBar(panel_settings, "tb_reheight", 0, 100);
  tb_reopacity = NewTrackBar(panel_settings, "tb_reopacity", 0, 100);
  tb_reoffset = NewTrackBar(panel_settings, "tb_reoffset", -7, 10);
  reflection->addRow("Reflection", chb_reflection);
  reflection->addRow("Height", tb_reheight);
  reflection->addRow("Opacity", tb_reopacity);
  reflection->addRow("Offset", tb_reoffset);
  grid->addLayout(reflection, 1, 2);

  auto* size = new QFormLayout;
  chb_autosize = FontDialogNamed(new QCheckBox("Auto Size", panel_settings), "chb_autosize");
  ed_width = FontDialogNamed(new QLineEdit(panel_settings), "ed_width");
  ed_height = FontDialogNamed(new QLineEdit(panel_settings), "ed_height");
  ed_left = FontDialogNamed(new QSpinBox(panel_settings), "ed_left");
  ed_top = FontDialogNamed(new QSpinBox(panel_settings), "ed_top");
  ed_left->setRange(-5, 2000);
  // The lowest value is -5 - 9 = -14, the same floor that ArrowReleased reaches when the top arrow
  // is dragged to its limit.
  ed_top->setRange(-5 - kTopArrowShift, 2000);
  size->addRow("", chb_autosize);
  size->addRow("Width", ed_width);
  size->addRow("Height", ed_height);
  size->addRow("Text Left", ed_left);
  size->addRow("Text Top", ed_top);
  grid->addLayout(size, 1, 3);
  column->addWidget(panel_settings);

  auto* bottom = new QHBoxLayout;
  // Presets are written from the controls as they stand, and a chosen preset goes back through
  // LoadPresetText.
  presets = new PresetBar(
      "fifactory.ini", [this] { return WriteFontImagePreset(Values()); },
      [this](const std::string& data) { LoadPresetText(data); }, panelMain, projectFolder_ + "web/extimages/");
  bottom->addWidget(presets, 1);
  btn_settings = FontDialogNamed(new QPushButton("Settings", panelMain), "btn_settings");
  btn_refresh = FontDialogNamed(new QPushButton("Refresh", panelMain), "btn_refresh");
  btn_help = FontDialogNamed(new QPushButton("Help", panelMain), "btn_help");
  bottom->addWidget(btn_settings);
  bottom->addWidget(btn_refresh);
  bottom->addWidget(btn_help);
  Action1 = new QAction("Help", this);
  Action1->setObjectName("Action1");
  Action1->setShortcut(QKeySequence::HelpContents);
  addAction(Action1);
  column->addLayout(bottom);
  resize(fontMetrics().averageCharWidth() * 120, fontMetrics().height() * 34);

  // Typing in memo_text is not connected to this; new text appears with the next refresh, for
  // instance from the Refresh button.
  const auto refresh = [this] { RefreshPreview(); };
  // activated comes only from a choice by the user, so setCurrentIndex in FillFonts or
  // LoadPresetText starts no render.
  for (QComboBox* box : {cb_fonts, cb_size}) connect(box, &QComboBox::activated, this, refresh);
  // toggled also fires when code changes a button or check box. ApplyValues sets loading_ for that
  // reason, or one record could render several times.
  for (QToolButton* button : {btn_bold, btn_italic, btn_underline})
    connect(button, &QToolButton::toggled, this, refresh);
  for (QCheckBox* check : {chb_shadow, chb_blur, chb_reflection}) connect(check, &QCheckBox::toggled, this, refresh);
  connect(chb_transparent, &QCheckBox::toggled, this, [this] {
    ApplyEnableRule();
    RefreshPreview();
  });
  // Waiting for the release gives one render for a drag instead of one for each step.
  for (QSlider* slider : {tb_shadowoffset, tb_reheight, tb_reopacity, tb_reoffset})
    connect(slider, &QSlider::sliderReleased, this, refresh);
  connect(tb_angle, &QSlider::sliderReleased, this, [this] {
    // Angles 0 and 1 put the text back at left 5, top 4; angles 2 and 3 keep the offsets. setValue
    // doesn't raise editingFinished, so the arrows have to be moved here.
    if (tb_angle->value() <= 1) {
      ed_left->setValue(5);
      ed_top->setValue(4);
      PlaceArrows();
    }
    RefreshPreview();
  });
  for (QSpinBox* box : {ed_left, ed_top})
    connect(box, &QSpinBox::editingFinished, this, [this] {
      PlaceArrows();
      RefreshPreview();
    });
  for (OffsetArrow* arrow : {arrow_left, arrow_top}) {
    // While an arrow is dragged only the numbers in the title change; the offsets and the picture
    // follow on release.
    connect(arrow, &OffsetArrow::dragged, this, [this] { ShowArrowReadout(); });
    connect(arrow, &OffsetArrow::released, this, [this] { ArrowReleased(); });
  }
  for (QLineEdit* box : {ed_width, ed_height}) connect(box, &QLineEdit::editingFinished, this, refresh);
  // clicked comes from the user only. With toggled, the setChecked in ApplyValues would run
  // AutoSizeToggled and replace the sizes just loaded.
  connect(chb_autosize, &QCheckBox::clicked, this, [this](bool on) {
    AutoSizeToggled(on);
    RefreshPreview();
  });
  for (QLineEdit* box : {ed_fontcolor, ed_bgcolor, ed_shadowcolor}) {
    FollowTypedColour(box);
    connect(box, &QLineEdit::editingFinished, this, refresh);
  }
  // The connections below copy this lambda, because the local one is gone when the constructor
  // returns.
  const auto pick = [this](QLineEdit* box) {
    int opacity = -1;
    SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
    RefreshPreview();
  };
  connect(btn_fontcolor, &QToolButton::clicked, this, [this, pick] { pick(ed_fontcolor); });
  connect(btn_bgcolor, &QToolButton::clicked, this, [this, pick] { pick(ed_bgcolor); });
  connect(btn_shadowcolor, &QToolButton::clicked, this, [this, pick] { pick(ed_shadowcolor); });
  connect(grid_symbols, &QTableWidget::cellClicked, this,
          [this](int row, int column) { PickSymbol(row, column, IsKeyDown(VK_SHIFT)); });
  connect(btn_settings, &QPushButton::clicked, this,
          [this] { panel_settings->setVisible(!panel_settings->isVisible()); });
  connect(btn_refresh, &QPushButton::clicked, this, refresh);
  connect(Action1, &QAction::triggered, this, [] { OpenHelpEntry(0, kFontImageHelpEntry); });
  connect(btn_help, &QPushButton::clicked, Action1, &QAction::trigger);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The font list is filled before the record is loaded, since ApplyValues searches that list.
void TSimple_bitmap::FormShow() {
  TfrmDefaultDialog::FormShow();
  panel_settings->setVisible(settingsShown);
  presets->Reload();
  FillFonts();
  LoadRecord(record);
}

// Leaves the panel's state in settingsShown, from where EditFontImage passes it to its caller.
void TSimple_bitmap::FormClose() {
  TfrmDefaultDialog::FormClose();
  settingsShown = panel_settings->isVisible();
}

// Moves the arrows to match the boxes. Left 5 and top 4 put the left arrow at 0 and the top arrow
// at 13. Call it after code changes either box.
void TSimple_bitmap::PlaceArrows() {
  arrow_left->setPosition(ed_left->value() - kLeftArrowShift);
  arrow_top->setPosition(ed_top->value() + kTopArrowShift);
}

// Undoes the shifts of PlaceArrows, so the title shows text offsets and not arrow positions. R and
// B are fixed at 0.
void TSimple_bitmap::ShowArrowReadout() {
  setWindowTitle(QString("L: %1 R: %2 T: %3 B: %4")
                     .arg(arrow_left->position() + kLeftArrowShift)
                     .arg(0)
                     .arg(arrow_top->position() - kTopArrowShift)
                     .arg(0));
}

void TSimple_bitmap::ArrowReleased() {
  setWindowTitle("Font-Image Generator");
  // The arrow is held at -5 or more before its shift is undone, so the left offset is at least 0
  // and the top offset at least -14. An arrow at 15 gives left 20.
  ed_left->setValue(std::max(-5, arrow_left->position()) + kLeftArrowShift);
  ed_top->setValue(std::max(-5, arrow_top->position()) - kTopArrowShift);
  // Puts an arrow that was dragged past the limit back where the boxes say.
  PlaceArrows();
  RefreshPreview();
}

// Names are stored in lower case because findText compares case by default, so the searches here
// and in ApplyValues need names in lower case.
void TSimple_bitmap::FillFonts() {
  cb_fonts->clear();
  for (const QString& family : QFontDatabase::families())
    cb_fonts->addItem(QString::fromStdString(LowerAscii(family.toStdString())));
  const int wingdings = cb_fonts->findText("wingdings");
  cb_fonts->setCurrentIndex(wingdings >= 0 ? wingdings : 0);
  grid_symbols->clear();
  for (int row = 0; row < kSymbolRows; ++row)
    for (int column = 0; column < kSymbolColumns; ++column) {
      const int code = kFirstSymbol + row * kSymbolColumns + column;
      // The grid has 272 cells but only codes 33 to 255 are shown. The last is at row 13, column 1
      // (33 + 13 * 17 + 1 = 255); the cells after it have no item, which PickSymbol checks for.
      if (code <= 255) grid_symbols->setItem(row, column, new QTableWidgetItem(QString(QChar(code))));
    }
  ApplyFontToGrid();
}

void TSimple_bitmap::ApplyFontToGrid() {
  QFont font(cb_fonts->currentText());
  grid_symbols->setFont(font);
}

void TSimple_bitmap::LoadRecord(const std::string& text) {
  // An empty record leaves the controls as they are.
  if (text.empty()) return;
  ApplyValues(ReadFontImageRecord(text), true);
}

// textToo is true for a record and false for a preset. A preset leaves the typed text and the
// current symbol alone, and an unknown font or size leaves its list without a choice instead of
// falling back.
void TSimple_bitmap::ApplyValues(const FontImageValues& v, bool textToo) {
  loading_ = true;
  if (textToo) {
    memo_text->setPlainText(QString::fromStdString(v.text));
    // Moves the grid to the first character of the text, or to C (67) when there is none. "A" is
    // 65 - 33 = 32, which is row 1, column 15. A space would give -1 and is raised to 0.
    const int first = v.text.empty() ? 67 : static_cast<unsigned char>(v.text.front());
    const int cell = std::max(0, first - kFirstSymbol);
    grid_symbols->setCurrentCell(cell / kSymbolColumns, cell % kSymbolColumns);
  }
  const int font = cb_fonts->findText(QString::fromStdString(v.fontName));
  // A record whose font is not installed takes the first font in the list; a preset sets -1, which
  // clears the choice.
  if (font >= 0 || !textToo)
    cb_fonts->setCurrentIndex(font);
  else if (cb_fonts->count() > 0)
    cb_fonts->setCurrentIndex(0);
  ApplyFontToGrid();
  cb_size->setCurrentIndex(cb_size->findText(QString::number(v.size)));
  btn_bold->setChecked(v.bold);
  btn_italic->setChecked(v.italic);
  btn_underline->setChecked(v.underline);
  SetColorEdit(ed_fontcolor, static_cast<TColor>(v.textColor), true);
  SetColorEdit(ed_bgcolor, static_cast<TColor>(v.backColor), true);
  SetColorEdit(ed_shadowcolor, static_cast<TColor>(v.shadowColor), true);
  chb_shadow->setChecked(v.shadow);
  chb_blur->setChecked(v.blur);
  tb_shadowoffset->setValue(v.shadowOffset);
  chb_transparent->setChecked(v.transparent);
  chb_reflection->setChecked(v.reflection);
  tb_reheight->setValue(v.reflectionHeight);
  tb_reopacity->setValue(v.reflectionOpacity);
  tb_reoffset->setValue(v.reflectionOffset);
  ed_left->setValue(v.left);
  ed_top->setValue(v.top);
  tb_angle->setValue(v.angle);
  PlaceArrows();
  ed_width->setText(QString::fromStdString(v.fixedWidth));
  ed_height->setText(QString::fromStdString(v.fixedHeight));
  chb_autosize->setChecked(!v.FixedSize());
  ed_width->setEnabled(v.FixedSize());
  ed_height->setEnabled(v.FixedSize());
  ApplyEnableRule();
  // A record with a size that is not offered takes the last size in the list.
  if (textToo && cb_size->currentIndex() < 0) cb_size->setCurrentIndex(cb_size->count() - 1);
  // Must be cleared before the refresh below, which would otherwise return without drawing.
  loading_ = false;
  RefreshPreview();
}

// The font and size are selected again from the preset's own texts after ApplyValues has set the
// rest. ApplyValues has drawn by then, so a second refresh is needed to show them.
void TSimple_bitmap::LoadPresetText(const std::string& preset) {
  const FontImagePresetValues read = ReadFontImagePreset(preset);
  FontImageValues values = read.settings;
  values.text = AltText();
  ApplyValues(values, false);
  cb_fonts->setCurrentIndex(cb_fonts->findText(QString::fromStdString(read.fontName)));
  cb_size->setCurrentIndex(cb_size->findText(QString::fromStdString(read.sizeText)));
  ApplyFontToGrid();
  RefreshPreview();
}

// The background colour can be set only for an opaque picture and the reflection only for a
// transparent one. Controls that are disabled keep their values, and Values() still reads them.
void TSimple_bitmap::ApplyEnableRule() {
  const bool transparent = chb_transparent->isChecked();
  ed_bgcolor->setEnabled(!transparent);
  btn_bgcolor->setEnabled(!transparent);
  for (QWidget* control : std::initializer_list<QWidget*>{chb_reflection, tb_reheight, tb_reopacity, tb_reoffset})
    control->setEnabled(transparent);
}

// Turning automatic size off starts from 198 by 29; turning it on empties both boxes.
void TSimple_bitmap::AutoSizeToggled(bool on) {
  ed_width->setText(on ? QString() : QStringLiteral("198"));
  ed_height->setText(on ? QString() : QStringLiteral("29"));
  ed_width->setEnabled(!on);
  ed_height->setEnabled(!on);
}

// Reads the controls without changing them, so it serves the preview, the presets and the final
// picture alike.
FontImageValues TSimple_bitmap::Values() const {
  FontImageValues v;
  v.transparent = chb_transparent->isChecked();
  v.picture = v.transparent ? "xfi_temp.png" : "xfi_temp.gif";
  v.text = memo_text->toPlainText().toStdString();
  size_t at = 0;
  // The text box gives bare line feeds, and each gets a carriage return before it: "a\nb" becomes
  // "a\r\nb". One that already has it is left alone.
  while ((at = v.text.find('\n', at)) != std::string::npos) {
    if (at == 0 || v.text[at - 1] != '\r') v.text.insert(at++, "\r");
    ++at;
  }
  v.fontName = cb_fonts->currentText().toStdString();
  v.bold = btn_bold->isChecked();
  v.italic = btn_italic->isChecked();
  v.underline = btn_underline->isChecked();
  bool sized = false;
  v.size = cb_size->currentText().toInt(&sized);
  // With no size selected the text is empty and does not convert, so 10 is used.
  if (!sized) v.size = 10;
  v.textColor = FontDialogColour(ed_fontcolor);
  v.backColor = FontDialogColour(ed_bgcolor);
  v.shadowColor = FontDialogColour(ed_shadowcolor);
  v.shadow = chb_shadow->isChecked();
  v.blur = chb_blur->isChecked();
  v.shadowOffset = tb_shadowoffset->value();
  v.reflection = chb_reflection->isChecked();
  v.reflectionHeight = tb_reheight->value();
  v.reflectionOpacity = tb_reopacity->value();
  v.reflectionOffset = tb_reoffset->value();
  v.left = ed_left->value();
  v.top = ed_top->value();
  v.angle = tb_angle->value();
  // With Auto Size on, the fixed sizes keep their defaults, whatever the disabled boxes hold.
  if (!chb_autosize->isChecked()) {
    v.fixedWidth = ed_width->text().trimmed().toStdString();
    v.fixedHeight = ed_height->text().trimmed().toStdString();
  }
  return v;
}

// Joins the lines with spaces, so "a\nb" gives "a b". The pair is replaced before the single line
// feed; otherwise a carriage return would stay behind.
std::string TSimple_bitmap::AltText() const {
  QString text = memo_text->toPlainText();
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QChar('\n'), QChar(' '));
  return text.toStdString();
}

// A selection in the text is replaced by the symbol. Without one, Shift replaces the whole text,
// and a plain click adds the symbol at the end, wherever the cursor stands.
void TSimple_bitmap::PickSymbol(int row, int column, bool shift) {
  const QTableWidgetItem* item = grid_symbols->item(row, column);
  if (!item) return;
  QTextCursor cursor = memo_text->textCursor();
  if (cursor.hasSelection())
    cursor.insertText(item->text());
  else if (shift)
    memo_text->setPlainText(item->text());
  else
    memo_text->setPlainText(memo_text->toPlainText() + item->text());
  RefreshPreview();
}

void TSimple_bitmap::RefreshPreview() {
  // Returns while controls are being loaded and also when called again during a render.
  if (previewing_ || loading_) return;
  previewing_ = true;
  QPalette palette = img_preview->palette();
  // The backdrop colours the area behind the picture, so it shows through a transparent one; it
  // does not enter the render.
  palette.setColor(QPalette::Window, QColor(RedOf(backdrop), GreenOf(backdrop), BlueOf(backdrop)));
  img_preview->setPalette(palette);
  FontImageValues values = Values();
  // A name of its own keeps the preview apart from the xfi_temp picture that EditFontImage makes.
  values.picture = "temp.gif";
  try {
    EnsureFolder(projectFolder_);
    RenderFontImage(values, projectFolder_, charset_);
    // A transparent preview is read back as a .png although the name asked for ends in .gif.
    const std::string shown = projectFolder_ + (values.transparent ? "temp.png" : "temp.gif");
    img_preview->setPixmap(QPixmap(QString::fromStdString(shown)));
  } catch (const std::exception&) {
    // A failed render, such as one with a width that is not a number, shows this text in place of
    // the old picture and raises no message, so editing can go on.
    img_preview->setText("No preview");
  }
  previewing_ = false;
}

}  // namespace vlm::props
