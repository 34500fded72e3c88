/*
 * Lets the user compose a background picture from a pattern tile or quote picture, an overlay
 * colour or gradient, a size and an opacity. The controls hold the settings: ApplyLayout writes a
 * layout into them and Layout reads one back, both for presets and for the project's patterns.ini.
 * Changes end in Render, which makes the tile when asked to, draws it with the current layout and
 * keeps the result in preview_. Accept finishes and saves that preview, so it depends on an
 * earlier successful Render. FormShow starts the first drawing through ApplyKind, which also
 * refills the thumbnails whenever the kind changes.
 */
#include "plugins/gui/background/background_generator_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/numbers/fit_size.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/qt_strings.h"
#include "imaging/core/backgrounds/background_drawing.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/factory/scale_memory_dialog.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm {
namespace {

constexpr int kThumbnailSize = 75;
const char* const kColourHint = "Click + CTRL allows you to select template colors by moving  mouse over template";

std::string TempFile(const char* name) { return ProgramFolder() + "temp/" + name; }

// Gives a colour box's text in the form layouts store, so that a box without a colour is written
// as the word "none" and not as a colour value.
std::string BoxColourText(const QLineEdit* box) {
  const TColor colour = HtmlToColor(box->text().toStdString());
  return colour == clNone ? "none" : ColorToHtml(colour);
}

// The opacity as a fraction below 100 (".50", ".05"), else "100"; typed
// either way.
class OpacitySpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  // Pads to two digits because the text is read as a decimal fraction: 5 becomes ".05" and 50
  // becomes ".50", while 100 stays "100".
  QString textFromValue(int value) const override {
    return value < 100 ? "." + QString::number(value).rightJustified(2, '0') : QString::number(value);
  }
  // Text with a leading point is filled up with zeros and cut to two digits, so ".5" gives "500",
  // then "50", and means 50, while ".05" means 5. Text without a point is taken as the whole
  // number.
  int valueFromText(const QString& text) const override {
    const QString digits = text.trimmed();
    if (!digits.startsWith('.')) return digits.toInt();
    return (digits.mid(1) + "00").left(2).toInt();
  }
  // An empty box or a lone point has to stay Intermediate, or the user could not begin to type
  // ".50". Refusing everything else out of range is possible because with a minimum of 0 each
  // beginning of an accepted number is itself accepted: "1", "10", "100".
  QValidator::State validate(QString& text, int&) const override {
    const QString typed = text.trimmed();
    if (typed.isEmpty() || typed == ".") return QValidator::Intermediate;
    bool number = false;
    const int value = valueFromText(typed);
    (typed.startsWith('.') ? typed.mid(1) : typed).toInt(&number);
    // The digits are converted a second time above just for the number flag, since valueFromText
    // gives 0 for letters and 0 is a valid opacity.
    return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
  }
};

// Restores the cursor however a rendering ends.
struct WaitCursor {
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. Render has a
  // return in the middle, and the destructor covers that path and exceptions too.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Builds the controls first and connects their signals at the end, so the ranges and start values
// set here do not set off a drawing. The initial colour is only stored here; ApplyKind or
// ApplyLayout puts it into the overlay box later. A kind other than "quotes" counts as "patterns".
Tfrm_bggenerator::Tfrm_bggenerator(const std::string& kind, TColor initialColour, std::string projectFolder,
                                   QWidget* parent)
    : TfrmDefaultDialog(parent),
      kind_(kind == "quotes" ? "quotes" : "patterns"),
      projectFolder_(std::move(projectFolder)),
      initialColour_(initialColour),
      pick_(new ScreenColourPick(this)) {
  setObjectName("frm_bggenerator");
  setWindowTitle("Background Generator");
  QWidget* p = panelMain;

  auto* patternBox = new QGroupBox("PATTERN", p);
  Label4 = Named(new QLabel("<a href=\"patterns\">patterns</a>", patternBox), "Label4");
  Label6 = Named(new QLabel("<a href=\"quotes\">quotes</a>", patternBox), "Label6");
  thumb_patterns = Named(new QListWidget(patternBox), "thumb_patterns");
  thumb_patterns->setViewMode(QListView::IconMode);
  thumb_patterns->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
  thumb_patterns->setResizeMode(QListView::Adjust);
  thumb_patterns->setMovement(QListView::Static);
  btn_Smaller = Named(new QPushButton("-", patternBox), "btn_Smaller");
  btn_Smaller->setToolTip("scale -20%");
  btnScale = Named(new QPushButton(patternBox), "btnScale");
  btnScale->setToolTip("Scale Preset ");
  btn_defaultsize = Named(new QPushButton("Default", patternBox), "btn_defaultsize");
  btn_Bigger = Named(new QPushButton("+", patternBox), "btn_Bigger");
  btn_Bigger->setToolTip("scale +20%");
  cmb_tilepattern = Named(new QComboBox(patternBox), "cmb_tilepattern");
  cmb_tilepattern->addItems({"none", "horizontal", "vertical", "both"});
  ud_tileamount = Named(new QSpinBox(patternBox), "ud_tileamount");
  ud_tileamount->setRange(1, 20);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(Label4);
  kinds->addWidget(Label6);
  kinds->addStretch();
  auto* sizes = new QHBoxLayout;
  for (QPushButton* button : {btn_Smaller, btnScale, btn_defaultsize, btn_Bigger}) sizes->addWidget(button);
  auto* tiling = new QHBoxLayout;
  tiling->addWidget(new QLabel("Repeat Tile", patternBox));
  tiling->addWidget(cmb_tilepattern);
  tiling->addWidget(new QLabel("Repeat", patternBox));
  tiling->addWidget(ud_tileamount);
  auto* patternColumn = new QVBoxLayout(patternBox);
  patternColumn->addLayout(kinds);
  patternColumn->addWidget(thumb_patterns, 1);
  patternColumn->addLayout(sizes);
  patternColumn->addLayout(tiling);

  auto* overlayBox = new QGroupBox("OVERLAY", p);
  // Makes one colour box and its "..." button. The box is returned and the button goes out through
  // the reference, so that both members are set in one call.
  auto colourBox = [overlayBox](const char* name, const char* pickerName, QToolButton*& picker) {
    auto* box = Named(new QLineEdit(overlayBox), name);
    box->setToolTip(kColourHint);
    ClearColorEdit(box);
    picker = Named(new QToolButton(overlayBox), pickerName);
    picker->setText("...");
    return box;
  };
  rb_usecolor = Named(new QRadioButton("Overlay Color", overlayBox), "rb_usecolor");
  // The two radio buttons share overlayBox as parent, which makes Qt treat them as exclusive:
  // checking one unchecks the other, and the code never has to uncheck either.
  rb_usecolor->setChecked(true);
  chb_gradient = Named(new QRadioButton("Overlay Gradient", overlayBox), "chb_gradient");
  ed_overlaycolor = colourBox("ed_overlaycolor", "btn_bgcolor", btn_bgcolor);
  panel_gradients = Named(new QWidget(overlayBox), "panel_gradients");
  ed_grad_start = colourBox("ed_grad_start", "btn_grad_start", btn_grad_start);
  ed_grad_mid = colourBox("ed_grad_mid", "btn_grad_mid", btn_grad_mid);
  ed_grad_end = colourBox("ed_grad_end", "btn_grad_end", btn_grad_end);
  cmb_grad_orient = Named(new QComboBox(panel_gradients), "cmb_grad_orient");
  cmb_grad_orient->addItems({"Left2Right", "Top2Bottom"});
  auto* gradients = new QGridLayout(panel_gradients);
  gradients->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  // The gradient boxes were created under overlayBox, but adding them to this grid moves them
  // under panel_gradients. Hiding that panel for quotes therefore hides the boxes and their
  // buttons as well.
  for (auto [caption, box, picker] :
       {std::tuple{"Start Color", ed_grad_start, btn_grad_start}, std::tuple{"Mid ", ed_grad_mid, btn_grad_mid},
        std::tuple{"End", ed_grad_end, btn_grad_end}}) {
    gradients->addWidget(new QLabel(caption, panel_gradients), row, 0);
    gradients->addWidget(box, row, 1);
    gradients->addWidget(picker, row++, 2);
  }
  gradients->addWidget(new QLabel("Gradient Direction", panel_gradients), row, 0);
  gradients->addWidget(cmb_grad_orient, row, 1, 1, 2);
  auto* overlayGrid = new QGridLayout(overlayBox);
  overlayGrid->addWidget(rb_usecolor, 0, 0);
  overlayGrid->addWidget(ed_overlaycolor, 0, 1);
  overlayGrid->addWidget(btn_bgcolor, 0, 2);
  overlayGrid->addWidget(chb_gradient, 1, 0, 1, 3);
  overlayGrid->addWidget(panel_gradients, 2, 0, 1, 3);

  auto* sizeBox = new QGroupBox("BACKGROUND SIZE", p);
  ed_sizewidth = Named(new QLineEdit("0", sizeBox), "ed_sizewidth");
  ed_sizeheight = Named(new QLineEdit("0", sizeBox), "ed_sizeheight");
  lab_Size_Background = Named(new QLabel(sizeBox), "lab_Size_Background");
  auto* sizeGrid = new QGridLayout(sizeBox);
  sizeGrid->addWidget(new QLabel("Width", sizeBox), 0, 0);
  sizeGrid->addWidget(ed_sizewidth, 0, 1);
  sizeGrid->addWidget(new QLabel("Height", sizeBox), 0, 2);
  sizeGrid->addWidget(ed_sizeheight, 0, 3);
  sizeGrid->addWidget(lab_Size_Background, 1, 0, 1, 4);

  auto* opacityBox = new QGroupBox("OPACITY", p);
  ud_opacity = Named(new OpacitySpinBox(opacityBox), "ud_opacity");
  ud_opacity->setRange(0, 100);
  ud_opacity->setSingleStep(5);
  ud_opacity->setValue(100);
  (new QHBoxLayout(opacityBox))->addWidget(ud_opacity);

  ima_Main = Named(new QLabel("  BACKGROUND PREVIEW", p), "ima_Main");
  ima_Main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* previewArea = new QScrollArea(p);
  previewArea->setWidget(ima_Main);
  previewArea->setWidgetResizable(true);

  // A preset is the same text as patterns.ini holds. Applying one can change the pattern, tile
  // size and repeat, so the tile has to be made anew and not just drawn again.
  presets = new PresetBar(
      "bg_layouts.ini", [this] { return BackgroundLayoutText(Layout()); },
      [this](const std::string& text) {
        ApplyLayout(text);
        Render(true);
      },
      p, projectFolder_.empty() ? std::string() : projectFolder_ + "web/extimages/");
  presets->KeepBlanksInNames();
  btn_applysize = Named(new QPushButton("Refresh", p), "btn_applysize");

  auto* left = new QVBoxLayout;
  left->addWidget(patternBox, 1);
  left->addWidget(overlayBox);
  left->addWidget(sizeBox);
  left->addWidget(opacityBox);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(previewArea, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(presets, 1);
  bottom->addWidget(btn_applysize);
  auto* whole = new QVBoxLayout(p);
  whole->addLayout(columns, 1);
  whole->addLayout(bottom);
  resize(QSize(820, 640).expandedTo(minimumSizeHint()));

  auto chooseKind = [this](const QString& link) { SetKind(link.toStdString()); };
  connect(Label4, &QLabel::linkActivated, this, chooseKind);
  connect(Label6, &QLabel::linkActivated, this, chooseKind);
  connect(thumb_patterns, &QListWidget::itemClicked, this, [this] { PatternClicked(); });
  connect(btn_Smaller, &QPushButton::clicked, this, [this] { ScaleTile(50); });
  connect(btn_Bigger, &QPushButton::clicked, this, [this] { ScaleTile(200); });
  connect(btnScale, &QPushButton::clicked, this, &Tfrm_bggenerator::CustomTileSize);
  // Zero in both tile sizes stands for "not set": the next Render then uses the pattern's own size
  // and also writes the size boxes from it.
  connect(btn_defaultsize, &QPushButton::clicked, this, [this] {
    tileWidth_ = tileHeight_ = 0;
    Render(true);
  });
  // The activated signal comes only from a choice by the user, so ApplyLayout and PatternClicked
  // can set the combo box without causing a drawing of their own.
  connect(cmb_tilepattern, &QComboBox::activated, this, [this] { Render(true); });
  // Unlike activated, valueChanged also fires when code sets the value, which is why ApplyLayout
  // blocks it. Without a repeat direction the count does not matter and no drawing is needed.
  connect(ud_tileamount, &QSpinBox::valueChanged, this, [this] {
    if (cmb_tilepattern->currentIndex() != kRepeatNone) Render(true);
  });
  for (QLineEdit* box : {ed_sizewidth, ed_sizeheight})
    connect(box, &QLineEdit::editingFinished, this, [this] { Render(true); });
  // From here on the controls concern the overlay and the opacity, which are drawn over the
  // finished tile, so Render(false) can keep tile_ and skip loading and resizing the pattern.
  connect(btn_applysize, &QPushButton::clicked, this, [this] { Render(false); });
  connect(rb_usecolor, &QRadioButton::clicked, this, [this] { Render(false); });
  connect(chb_gradient, &QRadioButton::clicked, this, [this] { Render(false); });
  connect(cmb_grad_orient, &QComboBox::activated, this, [this] { Render(false); });
  connect(ud_opacity, &QSpinBox::valueChanged, this, [this] { Render(false); });
  for (auto [box, picker] : {std::pair{ed_overlaycolor, btn_bgcolor}, std::pair{ed_grad_start, btn_grad_start},
                             std::pair{ed_grad_mid, btn_grad_mid}, std::pair{ed_grad_end, btn_grad_end}}) {
    connect(picker, &QToolButton::clicked, this, [this, box] { PickInto(box); });
    // The textEdited signal is not sent for text set by code, so ColourTyped can rewrite the box
    // through SetColorEdit without calling itself again.
    connect(box, &QLineEdit::textEdited, this, [this, box] { ColourTyped(box); });
    pick_->Watch(box);
  }
  connect(pick_, &ScreenColourPick::colourChanged, this, [this] { Render(false); });
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_bggenerator::Accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Runs after OK and after Cancel alike and drops the tile once the dialog is done. The controls
  // and preview_ stay, so a caller can still ask for Layout, Preview and ResultFile.
  connect(this, &QDialog::finished, this, [this] { tile_ = Picture(); });
}

// Sets the tile size back before ApplyKind, which then fills it from patterns.ini or from the
// start values and does the first drawing.
void Tfrm_bggenerator::FormShow() {
  TfrmDefaultDialog::FormShow();
  presets->Reload();
  tileWidth_ = tileHeight_ = 0;
  ApplyKind();
}

// The quotes folder lies inside the patterns folder. The two sets do not mix, because
// FillThumbnails lists the files of one folder and does not go down into subfolders.
std::string Tfrm_bggenerator::PatternFolder() const {
  return ProgramFolder() + (kind_ == "patterns" ? "patterns/" : "patterns/quotes/");
}

// For quotes the file is the one Render writes, not the one Accept writes, so its content is that
// of the last drawing.
std::string Tfrm_bggenerator::ResultFile() const {
  return TempFile(kind_ == "quotes" ? "temp_quotes.png" : "back.png");
}

void Tfrm_bggenerator::SetKind(const std::string& kind) {
  kind_ = kind == "quotes" ? "quotes" : "patterns";
  ApplyKind();
}

// Switches the dialog to kind_: shows or hides the gradient controls, refills the thumbnails,
// loads the saved or the start settings, and draws. Without the pattern folder it stops early,
// leaving the list empty and the other settings as they were.
void Tfrm_bggenerator::ApplyKind() {
  const bool patterns = kind_ == "patterns";
  // The gradient button is about to be hidden for quotes. Left checked, it would keep the gradient
  // on with no control in sight to turn it off.
  if (!patterns) rb_usecolor->setChecked(true);
  panel_gradients->setVisible(patterns);
  chb_gradient->setVisible(patterns);
  thumb_patterns->clear();
  // The old tile belongs to the other kind's picture, so it must not be used for a later drawing.
  tile_ = Picture();
  if (!IsFolder(PatternFolder())) return;
  FillThumbnails();
  // Saved settings are loaded for patterns alone; quotes begin with the start values below, even
  // when the project has a patterns.ini.
  if (patterns && !projectFolder_.empty() && IsFile(projectFolder_ + "patterns.ini")) {
    ApplyLayout(LoadTextFile(projectFolder_ + "patterns.ini"));
  } else {
    BackgroundLayout start;
    // The start size is 150 by 150 for a pattern and 50 by 50 for a quote. As it is not zero, the
    // first drawing does not take the picture's own size and leaves the size boxes at 0.
    start.tileWidth = start.tileHeight = patterns ? 150 : 50;
    start.overlay = patterns ? "000000" : "C0C0C0";
    start.start = "000000";
    start.mid = "FFFFFF";
    start.end = "000000";
    tileWidth_ = start.tileWidth;
    tileHeight_ = start.tileHeight;
    if (!patterns) ud_tileamount->setValue(1);
    cmb_grad_orient->setCurrentIndex(kGradientLeft2Right);
    // The caller's colour counts on a first start too.
    SetColorEdit(ed_overlaycolor, initialColour_ != clNone ? initialColour_ : HtmlToColor(start.overlay), true);
    // The caller's colour is used up here, so a later change of kind gets the normal start colour:
    // black for patterns, C0C0C0 for quotes.
    initialColour_ = clNone;
    SetColorEdit(ed_grad_start, clBlack, true);
    SetColorEdit(ed_grad_mid, clWhite, true);
    SetColorEdit(ed_grad_end, clBlack, true);
    ed_sizewidth->setText("0");
    ed_sizeheight->setText("0");
  }
  Render(true);
}

// The list shows small .jpg files while the tile itself is a .png of the same name: "a.jpg" in the
// list stands for "a.png" on drawing and in the layout. The file name is kept in the item's
// UserRole data because the item has no visible text. The list owns the items.
void Tfrm_bggenerator::FillThumbnails() {
  const QStringList names = QDir(Q(PatternFolder())).entryList({"*.jpg"}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(QIcon(Q(PatternFolder()) + name), QString(), thumb_patterns);
    item->setData(Qt::UserRole, name);
    item->setToolTip(name);
  }
}

// Looks for the item with exactly this file name and makes it current. On false the selection is
// left as it was, and the caller has to clear it.
bool Tfrm_bggenerator::SelectPattern(const std::string& thumbnail) {
  for (int i = 0; i < thumb_patterns->count(); ++i)
    if (thumb_patterns->item(i)->data(Qt::UserRole).toString() == Q(thumbnail)) {
      thumb_patterns->setCurrentRow(i);
      return true;
    }
  return false;
}

// Puts a stored layout into the controls without drawing it; the callers follow with Render(true).
// The exception is a layout of the other kind, where SetKind draws once in between.
void Tfrm_bggenerator::ApplyLayout(const std::string& layoutText) {
  const BackgroundLayout layout = ParseBackgroundLayout(layoutText);
  const std::string thumbnail = ReplaceFirst(layout.pattern, ".png", ".jpg");
  // The kind is told from the picture's name. The switch has to come before the fields are filled,
  // because SetKind runs ApplyKind, which empties the thumbnail list and writes its own settings
  // into the same controls.
  if (thumbnail.find("pattern") != std::string::npos && kind_ != "patterns")
    SetKind("patterns");
  else if (thumbnail.find("quotes") != std::string::npos && kind_ != "quotes")
    SetKind("quotes");
  tileWidth_ = layout.tileWidth;
  tileHeight_ = layout.tileHeight;
  ed_sizewidth->setText(QString::number(layout.width));
  ed_sizeheight->setText(QString::number(layout.height));
  // A layout without a pattern, or with one that is no longer in the folder, must not keep the
  // previously chosen thumbnail.
  if (!SelectPattern(thumbnail)) thumb_patterns->setCurrentRow(-1);
  TColor overlay = HtmlToColor(layout.overlay);
  // The colour handed over by the caller wins over the stored one, but just once; presets applied
  // later bring their own overlay colour.
  if (initialColour_ != clNone) {
    overlay = initialColour_;
    initialColour_ = clNone;
  }
  SetColorEdit(ed_overlaycolor, overlay, true);
  SetColorEdit(ed_grad_start, HtmlToColor(layout.start), true);
  SetColorEdit(ed_grad_mid, HtmlToColor(layout.mid), true);
  SetColorEdit(ed_grad_end, HtmlToColor(layout.end), true);
  (layout.gradient && kind_ == "patterns" ? chb_gradient : rb_usecolor)->setChecked(true);
  cmb_tilepattern->setCurrentIndex(layout.repeat);
  {
    const QSignalBlocker quiet(ud_tileamount);  // the layout renders once, when it is all in
    ud_tileamount->setValue(layout.amount);
  }
  cmb_grad_orient->setCurrentIndex(layout.orientation);
}

// Reads the controls into a layout, the reverse of ApplyLayout. Unreadable and negative sizes
// become 0, and a combo box without a choice counts as no repeat. The opacity is not part of it,
// which is why Render and Accept read ud_opacity themselves.
BackgroundLayout Tfrm_bggenerator::Layout() const {
  BackgroundLayout layout;
  layout.tileWidth = tileWidth_;
  layout.tileHeight = tileHeight_;
  layout.width = std::max(0, ParseInt(ed_sizewidth->text().toStdString(), 0));
  layout.height = std::max(0, ParseInt(ed_sizeheight->text().toStdString(), 0));
  // In a Qt list an item can be current without being selected, so both are checked; otherwise a
  // pattern the user has deselected would still be stored. Render applies the same test.
  if (const QListWidgetItem* item = thumb_patterns->currentItem(); item && item->isSelected())
    layout.pattern = ReplaceFirst(item->data(Qt::UserRole).toString().toStdString(), ".jpg", ".png");
  layout.overlay = BoxColourText(ed_overlaycolor);
  layout.start = BoxColourText(ed_grad_start);
  layout.mid = BoxColourText(ed_grad_mid);
  layout.end = BoxColourText(ed_grad_end);
  layout.gradient = chb_gradient->isChecked();
  layout.orientation = cmb_grad_orient->currentIndex();
  layout.repeat = std::max(0, cmb_tilepattern->currentIndex());
  layout.amount = ud_tileamount->value();
  return layout;
}

// Tells whether the size in the boxes may be drawn, and shows the warning if not. With fromTile it
// first overwrites the boxes with the size worked out from the tile, its repeat direction and its
// count, then checks that.
bool Tfrm_bggenerator::CheckSize(bool fromTile) {
  if (fromTile) {
    const QSize size = SizeFromTile(tileWidth_, tileHeight_, cmb_tilepattern->currentIndex(), ud_tileamount->value());
    ed_sizewidth->setText(QString::number(size.width()));
    ed_sizeheight->setText(QString::number(size.height()));
  }
  const int width = ParseInt(ed_sizewidth->text().toStdString(), 0);
  const int height = ParseInt(ed_sizeheight->text().toStdString(), 0);
  tooBig_ = !BackgroundSizeAllowed(width, height);
  if (tooBig_) {
    lab_Size_Background->setText("Background is too big!");
    lab_Size_Background->setStyleSheet("color: red");
  } else {
    // Just the red colour is taken back here. The warning text stays until Render writes the new
    // size at its end.
    lab_Size_Background->setStyleSheet(QString());
  }
  return !tooBig_;
}

// Draws the background and updates the preview, the labels and, for quotes, the file in temp/.
// With rebuild the pattern is loaded and the tile made again, which is needed after a change of
// pattern, tile size or repeat. A size that is too large stops it before any drawing, and the last
// preview stays on screen.
void Tfrm_bggenerator::Render(bool rebuild) {
  if (!CheckSize(false)) return;
  const WaitCursor wait;
  if (rebuild || tile_.isEmpty()) {
    Picture pattern;
    if (const QListWidgetItem* item = thumb_patterns->currentItem(); item && item->isSelected()) {
      const std::string tileFile =
          PatternFolder() + ReplaceFirst(item->data(Qt::UserRole).toString().toStdString(), ".jpg", ".png");
      try {
        pattern = LoadPicture(tileFile);
      } catch (const PictureError&) {
        // A thumbnail without its tile draws as none chosen.
      }
    }
    // A tile width of 0 with a pattern present means the picture's own size. The size boxes are
    // then overwritten from the tile, and if that turns out too large, nothing is drawn. Without a
    // pattern the typed size stays.
    const bool ownSize = tileWidth_ == 0 && !pattern.isEmpty();
    tile_ =
        MakeBackgroundTile(pattern, tileWidth_, tileHeight_, cmb_tilepattern->currentIndex(), ud_tileamount->value());
    if (ownSize && !CheckSize(true)) return;
  }
  // The layout is read only now, because CheckSize(true) may just have changed the size boxes.
  const BackgroundLayout layout = Layout();
  const BackgroundDrawing drawing = DrawBackground(tile_, layout, kind_ == "quotes", ud_opacity->value());
  // Accept does not write temp_quotes.png, so every drawing has to keep it up to date. A failed
  // save is reported, yet the preview is still shown.
  if (kind_ == "quotes") {
    try {
      EnsureFolder(ProgramFolder() + "temp/");
      SavePicture(drawing.quote, TempFile("temp_quotes.png"), PictureFormat::kPng);
    } catch (const std::exception& error) {
      ShowMessage(error.what(), kIconError);
    }
  }
  // Kept for Accept, which saves this picture and does not draw again.
  preview_ = drawing.picture;
  ima_Main->setPixmap(QPixmap::fromImage(preview_.image));
  btnScale->setText(QString("%1*%2").arg(tileWidth_).arg(tileHeight_));
  const QString tileSize = QString("%1*%2").arg(tile_.width()).arg(tile_.height());
  // With both sizes given, the label tells the tile's size as the least the background needs.
  // Otherwise the size follows from the drawing, and the label tells what came out.
  if (layout.width > 0 && layout.height > 0)
    lab_Size_Background->setText("Minimum Background size to fit tile: " + tileSize);
  else
    lab_Size_Background->setText(QString("Background size: %1*%2").arg(preview_.width()).arg(preview_.height()));
}

// Offers CalcFitSize a frame of the given percentage and takes the size it returns. A 150 by 100
// tile at 50 percent gets a frame of 75 by 50. Where no tile size is set, the size of the finished
// tile is the starting point.
void Tfrm_bggenerator::ScaleTile(int percent) {
  const int width = tileWidth_ ? tileWidth_ : tile_.width();
  const int height = tileHeight_ ? tileHeight_ : tile_.height();
  int newWidth = 0, newHeight = 0;
  CalcFitSize(width, height, width * percent / 100, height * percent / 100, newWidth, newHeight, kFitInside, false);
  // Whole-number division can shrink a side to nothing, as 1 * 50 / 100 gives 0. Such a step is
  // ignored, also because 0 would mean "not set" in tileWidth_.
  if (newWidth < 1 || newHeight < 1) return;
  tileWidth_ = newWidth;
  tileHeight_ = newHeight;
  // The background of an enlarged quote grows with it. The boxes have to be set before Render,
  // which reads the size from them.
  if (percent > 100 && kind_ == "quotes") {
    ed_sizewidth->setText(QString::number(newWidth));
    ed_sizeheight->setText(QString::number(newHeight));
  }
  Render(true);
}

// Takes the size typed by the user as a frame for the tile, not as its final size: CalcFitSize
// fits the old size into it. Cancelling the question changes nothing.
void Tfrm_bggenerator::CustomTileSize() {
  int width = tileWidth_ ? tileWidth_ : tile_.width();
  int height = tileHeight_ ? tileHeight_ : tile_.height();
  // The question writes its answer into width and height, so the old size is kept apart for the
  // fitting below.
  const int oldWidth = width, oldHeight = height;
  if (!AskMaximumSize(this, "Custom Tile Size", width, height)) return;
  int newWidth = 0, newHeight = 0;
  CalcFitSize(oldWidth, oldHeight, width, height, newWidth, newHeight, kFitInside, false);
  if (newWidth < 1 || newHeight < 1) return;
  tileWidth_ = newWidth;
  tileHeight_ = newHeight;
  Render(true);
}

// A new pattern starts at its own size, while a quote keeps the tile size in use. The repeat goes
// back to none in both cases, and that does not draw by itself.
void Tfrm_bggenerator::PatternClicked() {
  if (!thumb_patterns->currentItem()) return;
  if (kind_ == "patterns") tileWidth_ = tileHeight_ = 0;
  cmb_tilepattern->setCurrentIndex(kRepeatNone);
  Render(true);
}

// PickColor needs a variable for an opacity, but its value is not used here, as the opacity has
// its own box for the whole background.
void Tfrm_bggenerator::PickInto(QLineEdit* box) {
  int opacity = -1;
  SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
  Render(false);
}

// Waits until the text is six characters long or the word "none", so that half-typed values such
// as "FF0" do not redraw the preview at each key.
void Tfrm_bggenerator::ColourTyped(QLineEdit* box) {
  const QString text = box->text().trimmed();
  if (text.size() != 6 && text.compare("none", Qt::CaseInsensitive) != 0) return;
  SetColorEdit(box, HtmlToColor(text.toStdString()), true);
  Render(false);
}

// Saves the picture and then the layout, and closes the dialog only when both worked. After a
// failure the message is shown and the dialog stays open with its settings. Without a project
// folder the layout is not kept. Quotes get back.png here too, beside the file Render has written.
void Tfrm_bggenerator::Accept() {
  if (!CheckSize(false) || preview_.isEmpty()) return;
  try {
    EnsureFolder(ProgramFolder() + "temp/");
    SavePicture(FinishBackground(preview_, ud_opacity->value()), TempFile("back.png"), PictureFormat::kPng);
    if (!projectFolder_.empty()) SaveTextFile(projectFolder_ + "patterns.ini", BackgroundLayoutText(Layout()));
  } catch (const std::exception& error) {
    ShowMessage(error.what(), kIconError);
    return;
  }
  accept();
}

}  // namespace vlm
