/*
 * Lets the user set font, colours, effects and text rectangle of the site's headline and slogan
 * pictures, with a preview drawn by the real picture renderer. Open takes the caller's edits, and
 * LoadSettings turns one settings block into SiteTitleControls and shows it. User changes then run
 * through Changed to RefreshPreview, which reads the controls back into edits_ and redraws. The
 * same widgets serve both texts, with the radio buttons deciding which block they stand for.
 * shown_ holds what has no widget, above all the rectangle that the four draggable arrows move,
 * and loading_ holds back reactions while widgets are being filled.
 */
#include "templates/gui/site_title/site_title_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "generation/core/styles/title_image.h"
#include "platform/codepage/codepage.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Half a marker's side in pixels. The arrow's centre, not its corner, marks a rectangle side, so
// positions are shifted by this much in both directions.
constexpr int kArrowHalf = 5;

QToolButton* TitleToggle(const char* text, const char* name, bool checkable = true) {
  auto* button = new QToolButton;
  button->setText(text);
  button->setObjectName(name);
  button->setCheckable(checkable);
  return button;
}

QSlider* TitleSlider(const char* name, int low, int high) {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setObjectName(name);
  slider->setRange(low, high);
  return slider;
}

QSpinBox* TitleSpin(const char* name, int low, int high, int value) {
  auto* spin = new QSpinBox;
  spin->setObjectName(name);
  // The range has to come before the value: a QSpinBox starts with a maximum of 99 and would cut
  // the opacity's 100 down.
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

QLabel* TitleArrow(const char* text, const char* name, QWidget* parent) {
  auto* arrow = new QLabel(text, parent);
  arrow->setObjectName(name);
  arrow->setFixedSize(2 * kArrowHalf, 2 * kArrowHalf);
  // The marker keeps its size in pixels whatever the desktop font.
  QFont font = arrow->font();
  // With a half size of 5 this is an 8 pixel glyph in a 10 pixel box.
  font.setPixelSize(2 * kArrowHalf - 2);
  arrow->setFont(font);
  arrow->setAlignment(Qt::AlignCenter);
  arrow->setToolTip("Drag the arrows to adjust the title position");
  arrow->setCursor(Qt::SizeAllCursor);
  return arrow;
}

}  // namespace

Tfrm_graphicalSitename::Tfrm_graphicalSitename(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_graphicalSitename");
  setWindowTitle("Website Title Size and Position");
  BuildControls();
  // Languages are counted from 1 and combo entries from 0, so entry 0 is language 1; Charset()
  // adds the one back.
  if (const TWebIni* settings = WebIni())
    for (int position = 1; position <= settings->GetLanguageCount(); ++position)
      cmb_language_tab2->addItem(QString::fromStdU16String(settings->GetLanguageDisplayName(position)));
  cmb_language_tab2->setCurrentIndex(0);
  // The extra refresh brings controls into edits_ that no signal has reported yet, such as a font
  // size typed but not chosen from the list. The dialog is accepted even if the drawing fails.
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    RefreshPreview();
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(760, 520);
}

// The widgets are filled before the signals are connected at the end, so building the form draws
// no preview.
void Tfrm_graphicalSitename::BuildControls() {
  gr_changesettingsfor = new QGroupBox("CHANGE SETTINGS FOR: ");
  gr_changesettingsfor->setObjectName("gr_changesettingsfor");
  cmb_language_tab2 = new QComboBox;
  cmb_language_tab2->setObjectName("cmb_language_tab2");
  rb_sitename1 = new QRadioButton("HEADLINE TEXT(Site name)");
  rb_sitename1->setObjectName("rb_sitename1");
  rb_sitename1->setChecked(true);
  rb_sitename2 = new QRadioButton("SLOGAN TEXT");
  rb_sitename2->setObjectName("rb_sitename2");
  btn_editsettings = new QPushButton("Edit");
  btn_editsettings->setObjectName("btn_editsettings");
  auto* forLayout = new QGridLayout(gr_changesettingsfor);
  forLayout->addWidget(new QLabel("For Preview Use Values for Language"), 0, 0, 1, 2);
  forLayout->addWidget(cmb_language_tab2, 1, 0);
  forLayout->addWidget(btn_editsettings, 1, 1);
  forLayout->addWidget(rb_sitename1, 2, 0, 1, 2);
  forLayout->addWidget(rb_sitename2, 3, 0, 1, 2);

  gr_positionandfont = new QGroupBox("TEXT SETTINGS");
  gr_positionandfont->setObjectName("gr_positionandfont");
  cmb_GraphicalSitenameFonts = new QComboBox;
  cmb_GraphicalSitenameFonts->setObjectName("cmb_GraphicalSitenameFonts");
  cmb_GraphicalSitenameFonts->addItems(QFontDatabase::families());
  cmb_FontSize = new QComboBox;
  cmb_FontSize->setObjectName("cmb_FontSize");
  cmb_FontSize->setEditable(true);
  for (const char* size : {"5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14", "16",
                           "18", "20", "22", "24", "26", "28", "36", "48", "60", "72"})
    cmb_FontSize->addItem(size);
  ed_Sitenamefontcolor = new QLineEdit;
  ed_Sitenamefontcolor->setObjectName("ed_Sitenamefontcolor");
  ed_SitenameShadowcolor = new QLineEdit;
  ed_SitenameShadowcolor->setObjectName("ed_SitenameShadowcolor");
  btn_color = TitleToggle("...", "btn_color", false);
  btn_shadowcolor = TitleToggle("...", "btn_shadowcolor", false);
  tb_bold = TitleToggle("B", "tb_bold");
  tb_italic = TitleToggle("I", "tb_italic");
  tb_underline = TitleToggle("U", "tb_underline");
  tb_left = TitleToggle("Left", "tb_left");
  tb_right = TitleToggle("Right", "tb_right");
  tb_center = TitleToggle("Center", "tb_center");
  // Auto-exclusive buttons exclude each other within one parent. All three end up in the same
  // group box through the grid; moving one to another parent would break the either-or.
  tb_left->setAutoExclusive(true);
  tb_right->setAutoExclusive(true);
  tb_center->setAutoExclusive(true);
  chb_Wraptext = new QCheckBox("Wrap Text");
  chb_Shadow = new QCheckBox("Shadow");
  chb_Blur = new QCheckBox("Shadow Blur");
  chb_antialias = new QCheckBox("Anti-aliasing");
  chb_reflection = new QCheckBox("Reflection");
  for (auto [box, name] : {std::pair<QCheckBox*, const char*>{chb_Wraptext, "chb_Wraptext"},
                           {chb_Shadow, "chb_Shadow"},
                           {chb_Blur, "chb_Blur"},
                           {chb_antialias, "chb_antialias"},
                           {chb_reflection, "chb_reflection"}})
    box->setObjectName(name);
  // Both shadow sliders start at 1, so a shadow without offset cannot be set here, and a stored 0
  // would be shown as 1.
  tbShadowExtentX = TitleSlider("tbShadowExtentX", 1, 8);
  tbShadowExtentY = TitleSlider("tbShadowExtentY", 1, 8);
  gb_aalevel = TitleSlider("gb_aalevel", 0, 4);
  gb_rotation = TitleSlider("gb_rotation", 0, 359);
  lab_angle = new QLabel("0");
  lab_angle->setObjectName("lab_angle");
  ud_mainopacity = TitleSpin("ud_mainopacity", 1, 100, 100);
  ud_reflection_height = TitleSpin("ud_reflection_height", 0, 100, 40);
  ud_reflection_opacity = TitleSpin("ud_reflection_opacity", 0, 100, 60);
  ud_reflectionoffset = TitleSpin("ud_reflectionoffset", 0, 6, 0);
  cmb_saveas = new QComboBox;
  cmb_saveas->setObjectName("cmb_saveas");
  // The order matters: ShowControls and Controls() take index 0 as jpeg and index 1 as gif.
  cmb_saveas->addItems({"jpeg", "gif"});
  btn_default = new QPushButton("Default Settings");
  btn_default->setObjectName("btn_default");

  auto* grid = new QGridLayout(gr_positionandfont);
  // The last widget of each line advances the row with row++, so a new widget in a line has to be
  // added before that one.
  int row = 0;
  grid->addWidget(cmb_GraphicalSitenameFonts, row, 0, 1, 3);
  grid->addWidget(cmb_FontSize, row++, 3);
  auto* styles = new QHBoxLayout;
  for (QToolButton* button : {tb_bold, tb_italic, tb_underline, tb_left, tb_center, tb_right})
    styles->addWidget(button);
  grid->addLayout(styles, row++, 0, 1, 4);
  grid->addWidget(new QLabel("Color"), row, 0);
  grid->addWidget(ed_Sitenamefontcolor, row, 1);
  grid->addWidget(btn_color, row, 2);
  grid->addWidget(chb_Wraptext, row++, 3);
  grid->addWidget(chb_Shadow, row, 0);
  grid->addWidget(ed_SitenameShadowcolor, row, 1);
  grid->addWidget(btn_shadowcolor, row, 2);
  grid->addWidget(chb_Blur, row++, 3);
  grid->addWidget(new QLabel("Shadow X / Y"), row, 0);
  grid->addWidget(tbShadowExtentX, row, 1);
  grid->addWidget(tbShadowExtentY, row++, 2, 1, 2);
  grid->addWidget(chb_antialias, row, 0);
  grid->addWidget(gb_aalevel, row++, 1, 1, 3);
  grid->addWidget(new QLabel("Opacity"), row, 0);
  grid->addWidget(ud_mainopacity, row++, 1);
  grid->addWidget(chb_reflection, row, 0);
  grid->addWidget(ud_reflection_height, row, 1);
  grid->addWidget(ud_reflection_opacity, row, 2);
  grid->addWidget(ud_reflectionoffset, row++, 3);
  grid->addWidget(new QLabel("Rotation Angle"), row, 0);
  grid->addWidget(gb_rotation, row, 1, 1, 2);
  grid->addWidget(lab_angle, row++, 3);
  grid->addWidget(new QLabel("Save Headline Image As "), row, 0);
  grid->addWidget(cmb_saveas, row, 1);
  grid->addWidget(btn_default, row++, 2, 1, 2);

  panel_draw = new QFrame;
  panel_draw->setObjectName("panel_draw");
  panel_draw->setMinimumSize(300, 120);
  image_banner_picture = new QLabel(panel_draw);
  image_banner_picture->setObjectName("image_banner_picture");
  // The picture sits at (8, 8), which leaves a strip above and to the left for the arrows. The
  // arrow arithmetic reads this position back from the label instead of repeating the number.
  image_banner_picture->move(kArrowHalf + 3, kArrowHalf + 3);
  lab_ArrowTop = TitleArrow("▼", "lab_ArrowTop", panel_draw);
  lab_arrow_bottom = TitleArrow("▲", "lab_arrow_bottom", panel_draw);
  label_leftArrow = TitleArrow("►", "label_leftArrow", panel_draw);
  label_rightArrow = TitleArrow("◄", "label_rightArrow", panel_draw);
  // The arrows are plain labels without mouse handling; eventFilter does the dragging.
  for (QLabel* arrow : {lab_ArrowTop, lab_arrow_bottom, label_leftArrow, label_rightArrow})
    arrow->installEventFilter(this);

  auto* side = new QVBoxLayout;
  side->addWidget(gr_changesettingsfor);
  side->addWidget(gr_positionandfont);
  side->addStretch();
  auto* layout = new QHBoxLayout(panelMain);
  layout->addLayout(side);
  layout->addWidget(panel_draw, 1);

  // Most connections use signals such as activated and clicked, which Qt sends for user actions
  // and not for setChecked or setCurrentIndex, so filling the controls does not start a drawing
  // for each widget.
  const auto refresh = [this] { Changed(); };
  connect(cmb_GraphicalSitenameFonts, &QComboBox::activated, this, refresh);
  connect(cmb_FontSize, &QComboBox::activated, this, refresh);
  connect(cmb_saveas, &QComboBox::activated, this, refresh);
  for (QToolButton* button : {tb_bold, tb_italic, tb_underline, tb_left, tb_right, tb_center})
    connect(button, &QToolButton::clicked, this, refresh);
  for (QCheckBox* box : {chb_antialias, chb_Shadow, chb_reflection}) connect(box, &QCheckBox::clicked, this, refresh);
  // Without a shadow the blur has nothing to act on, so no drawing is started; the box is read
  // whenever RefreshPreview next runs. The antialiasing, shadow offset and reflection controls
  // below follow the same pattern.
  connect(chb_Blur, &QCheckBox::clicked, this, [this] {
    if (chb_Shadow->isChecked()) Changed();
  });
  // Wrapping is not part of SiteTitleControls. It is kept in edits_ as its opposite, a single-line
  // flag for each of the two texts.
  connect(chb_Wraptext, &QCheckBox::clicked, this, [this](bool wrap) {
    (rb_sitename1->isChecked() ? edits_.headlineSingleLine : edits_.sloganSingleLine) = !wrap;
    Changed();
  });
  // valueChanged also fires when the program sets the value, hence the loading_ test. While the
  // slogan is being edited the headline's opacity must stay as it is.
  connect(ud_mainopacity, &QSpinBox::valueChanged, this, [this](int value) {
    if (rb_sitename1->isChecked() && !loading_) headlineOpacity_ = value;
  });
  // Drawing waits until the entry is finished, so typing 75 does not draw a picture at 7 first.
  connect(ud_mainopacity, &QSpinBox::editingFinished, this, refresh);
  // The number follows the slider live, while the picture is redrawn when the slider is released.
  connect(gb_rotation, &QSlider::valueChanged, this, [this](int value) { lab_angle->setNum(value); });
  connect(gb_rotation, &QSlider::sliderReleased, this, refresh);
  connect(gb_aalevel, &QSlider::sliderReleased, this, [this] {
    if (chb_antialias->isChecked()) Changed();
  });
  for (QSlider* slider : {tbShadowExtentX, tbShadowExtentY})
    connect(slider, &QSlider::sliderReleased, this, [this] {
      if (chb_Shadow->isChecked()) Changed();
    });
  for (QSpinBox* spin : {ud_reflection_height, ud_reflection_opacity, ud_reflectionoffset})
    connect(spin, &QSpinBox::editingFinished, this, [this] {
      if (chb_reflection->isChecked()) Changed();
    });
  connect(btn_color, &QToolButton::clicked, this, [this] {
    // PickColor needs an opacity variable to work with; its value is not used afterwards, since
    // opacity has a control of its own.
    int opacity = 100;
    PickColor(ed_Sitenamefontcolor, ColorEditColor(ed_Sitenamefontcolor), opacity);
    Changed();
  });
  connect(btn_shadowcolor, &QToolButton::clicked, this, [this] {
    if (!chb_Shadow->isChecked()) return;
    int opacity = 100;
    PickColor(ed_SitenameShadowcolor, ColorEditColor(ed_SitenameShadowcolor), opacity);
    Changed();
  });
  for (QLineEdit* field : {ed_Sitenamefontcolor, ed_SitenameShadowcolor})
    connect(field, &QLineEdit::textEdited, this, [this, field](const QString& text) {
      // A half-typed value such as ff00 is left alone; the sixth character, as in ff0000, applies
      // the colour. textEdited is not sent for text set by the program, so SetColorEdit does not
      // lead back here.
      if (text.size() != 6) return;
      SetColorEdit(field, HtmlToColor(text.toStdString()), true);
      Changed();
    });
  for (QRadioButton* option : {rb_sitename1, rb_sitename2})
    connect(option, &QRadioButton::clicked, this, &Tfrm_graphicalSitename::SwitchHeadlineSlogan);
  connect(btn_default, &QPushButton::clicked, this, &Tfrm_graphicalSitename::DefaultSettings);
  connect(btn_editsettings, &QPushButton::clicked, this, [this] {
    if (TWeb_Tree* tree = MainWebTree()) tree->SelectLanguage(cmb_language_tab2->currentText().toStdString());
  });
}

void Tfrm_graphicalSitename::Open(const SiteNameEdits& edits) {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  chb_Wraptext->setChecked(!settings->CN_SINGLELINE);
  cmb_language_tab2->setCurrentIndex(0);
  // Works on a copy. An empty block is filled from the site's settings together with its
  // single-line flag, so a flag given by the caller counts only beside a non-empty block. Both
  // must be filled before LoadSettings, because each drawing uses headline and slogan together.
  edits_ = edits;
  // The headline's block is the one this form saves; the site's when none was given.
  if (edits_.headline.empty()) {
    edits_.headline = GetSiteTitleImage(*settings, false, true, "");
    edits_.headlineSingleLine = settings->CN_SINGLELINE;
  }
  if (edits_.slogan.empty()) {
    edits_.slogan = GetSiteTitleImage(*settings, false, false, "");
    edits_.sloganSingleLine = settings->CN_SINGLELINE2;
  }
  LoadSettings(false, true);
}

int Tfrm_graphicalSitename::Charset() const {
  const TWebIni* settings = WebIni();
  if (!settings) return 0;
  // The charset list has one field per language, counted from 1, so combo index 0 reads field 1.
  return ParseInt(GetField(settings->LANG_CHARSETS, cmb_language_tab2->currentIndex() + 1), 0);
}

// Shows the headline's or slogan's block in the controls and draws it. The block held in edits_ is
// handed to GetSiteTitleImage, with fromTemplate passed along for DefaultSettings. Returns whether
// the preview could be drawn.
bool Tfrm_graphicalSitename::LoadSettings(bool fromTemplate, bool headline) {
  const TWebIni* settings = WebIni();
  if (!settings) return false;
  // Set after the early return, so a missing settings object cannot leave it on. Until it is
  // cleared, value changes neither start a drawing nor overwrite headlineOpacity_.
  loading_ = true;
  const std::string block =
      GetSiteTitleImage(*settings, fromTemplate, headline, headline ? edits_.headline : edits_.slogan);
  SiteTitleControls controls = ReadSiteTitleControls(block, settings->CHARSET);
  // With a fixed width the text rectangle may not reach past the picture: a right side of 520 on a
  // picture 400 wide becomes 400. With automatic width the stored side is kept.
  if (!controls.autoWidth && controls.imageWidth < controls.rectRight) controls.rectRight = controls.imageWidth;
  ShowControls(controls);
  // Has to be set by hand, as the spin box's own handler is silent during loading.
  if (headline) headlineOpacity_ = controls.opacity;
  // Over a background whose name contains title.png the opacity stops at 99; lowering the maximum
  // also pulls a shown 100 down to 99.
  ud_mainopacity->setMaximum(ContainsNoCase(controls.backImage, "title.png") ? 99 : 100);
  // Opacity and reflection can be changed only for a picture of fixed width.
  for (QWidget* control : std::initializer_list<QWidget*>{ud_mainopacity, chb_reflection, ud_reflection_height,
                                                          ud_reflection_opacity, ud_reflectionoffset})
    control->setEnabled(!controls.autoWidth);
  chb_Wraptext->setEnabled(!controls.use32);
  loading_ = false;
  // One drawing for the whole load, in place of one per control.
  return RefreshPreview();
}

void Tfrm_graphicalSitename::ShowControls(const SiteTitleControls& c) {
  // Kept whole, because the rectangle, picture width and background have no widget; Controls()
  // starts from this copy and would lose them otherwise.
  shown_ = c;
  const int font = cmb_GraphicalSitenameFonts->findText(QString::fromStdString(c.fontName));
  // A font that is not installed falls back to the first family in the list, which Controls() then
  // reads as the choice.
  cmb_GraphicalSitenameFonts->setCurrentIndex(font >= 0 ? font : 0);
  // The box is editable, so a size missing from the list, such as 13, can still be shown.
  cmb_FontSize->setCurrentText(QString::number(c.fontSize));
  SetColorEdit(ed_Sitenamefontcolor, c.fontColor, true);
  SetColorEdit(ed_SitenameShadowcolor, c.shadowColor, true);
  tbShadowExtentX->setValue(c.shadowX);
  tbShadowExtentY->setValue(c.shadowY);
  gb_aalevel->setValue(c.aaLevel);
  gb_rotation->setValue(c.angle);
  chb_Shadow->setChecked(c.shadow);
  chb_Blur->setChecked(c.quickBlur);
  tb_bold->setChecked(c.bold);
  tb_italic->setChecked(c.italic);
  tb_underline->setChecked(c.underline);
  chb_antialias->setChecked(c.antialias);
  cmb_saveas->setCurrentIndex(c.jpeg ? 0 : 1);
  (c.alignment == 0 ? tb_left : c.alignment == 1 ? tb_right : tb_center)->setChecked(true);
  ud_mainopacity->setValue(c.opacity);
  chb_reflection->setChecked(c.reflection);
  ud_reflection_height->setValue(c.reflectionHeight);
  ud_reflection_opacity->setValue(c.reflectionOpacity);
  ud_reflectionoffset->setValue(c.reflectionOffset);
  PlaceArrows();
}

// The reverse of ShowControls: a field added to one needs its line in the other, or the control's
// value is not carried into the settings.
SiteTitleControls Tfrm_graphicalSitename::Controls() const {
  SiteTitleControls c = shown_;
  c.fontName = cmb_GraphicalSitenameFonts->currentText().toStdString();
  c.fontSize = ParseInt(cmb_FontSize->currentText().toStdString(), 0);
  c.fontColor = ColorEditColor(ed_Sitenamefontcolor);
  c.shadowColor = ColorEditColor(ed_SitenameShadowcolor);
  c.bold = tb_bold->isChecked();
  c.italic = tb_italic->isChecked();
  c.underline = tb_underline->isChecked();
  // 0 is left, 1 right and 2 centre, matching the choice in ShowControls.
  c.alignment = tb_left->isChecked() ? 0 : tb_right->isChecked() ? 1 : 2;
  c.shadow = chb_Shadow->isChecked();
  c.shadowX = tbShadowExtentX->value();
  c.shadowY = tbShadowExtentY->value();
  c.quickBlur = chb_Blur->isChecked();
  c.antialias = chb_antialias->isChecked();
  c.aaLevel = gb_aalevel->value();
  c.angle = gb_rotation->value();
  c.opacity = ud_mainopacity->value();
  c.reflection = chb_reflection->isChecked();
  c.reflectionHeight = ud_reflection_height->value();
  c.reflectionOpacity = ud_reflection_opacity->value();
  c.reflectionOffset = ud_reflectionoffset->value();
  c.jpeg = cmb_saveas->currentIndex() == 0;
  return c;
}

// Puts each arrow's centre on its side of the rectangle, which is measured from the picture's
// corner. With the picture at x 8, a left side of 20 gives 20 - 5 + 8 = 23 for the arrow's edge,
// so its centre stands at 28, 20 pixels into the picture.
void Tfrm_graphicalSitename::PlaceArrows() {
  label_leftArrow->move(shown_.rectLeft - kArrowHalf + image_banner_picture->x(), 0);
  label_rightArrow->move(shown_.rectRight - kArrowHalf + image_banner_picture->x(), 0);
  lab_ArrowTop->move(0, shown_.rectTop - kArrowHalf + image_banner_picture->y());
  lab_arrow_bottom->move(0, shown_.rectBottom - kArrowHalf + image_banner_picture->y());
}

void Tfrm_graphicalSitename::MoveRectSide(int side, int position) {
  // Turns an arrow's edge, measured from the picture, back into its centre: 15 becomes 20. The
  // lower bound of -5 gives 0, so a side cannot lie left of or above the picture.
  const int value = std::max(position, -kArrowHalf) + kArrowHalf;
  switch (side) {
    case 0: shown_.rectLeft = value; break;
    // The right side stays at least one arrow width from the left one: with the left side at 20 it
    // cannot go below 30.
    case 1: shown_.rectRight = std::max(value, shown_.rectLeft + 2 * kArrowHalf); break;
    case 2: shown_.rectTop = value; break;
    default: shown_.rectBottom = value; break;
  }
  // The arrow may have been dropped beyond a limit; this moves it to the value actually kept.
  PlaceArrows();
  Changed();
}

void Tfrm_graphicalSitename::Changed() {
  if (!loading_) RefreshPreview();
}

void Tfrm_graphicalSitename::SwitchHeadlineSlogan() {
  const bool headline = rb_sitename1->isChecked();
  LoadSettings(false, headline);
  // The wrap box's state stands here for the block's use32 flag, which LoadSettings has just
  // applied, so the load has to come first. When the box is disabled the antialiasing slider keeps
  // its present state.
  if (chb_Wraptext->isEnabled()) gb_aalevel->setEnabled(headline);
  cmb_saveas->setEnabled(headline);
}

// Stores the controls in edits_, has the renderer write a temporary picture and shows it. The
// settings are stored before drawing, so they are kept even when this returns false.
bool Tfrm_graphicalSitename::RefreshPreview() {
  const TWebIni* settings = WebIni();
  if (!settings) return false;
  const int charset = Charset();
  // Rewrites the chosen text's block only; the other goes into the drawing as it was last stored.
  if (rb_sitename2->isChecked())
    edits_.slogan = SiteTitleSettingsText(GetSiteTitleImage(*settings, false, false, ""), Controls(), charset);
  else
    edits_.headline = SiteTitleSettingsText(GetSiteTitleImage(*settings, false, true, ""), Controls(), charset);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string language = cmb_language_tab2->currentText().toStdString();
  std::string output;
  // The renderer asks this callback for a file name and supplies the extension. The path is noted
  // in output on the way, since the code below has to know which file to load; output stays empty
  // if no name was asked for.
  const HeadlineTarget target{edits_.headline,
                              [&settings, &output](const std::string&, const std::string& ext) {
                                return output = settings->ProjectFolder() + "bf_temp" + ext;
                              },
                              ""};
  const bool drawn = RenderHeadlinePicture(language, *settings, target,
                                           {.sloganSettings = edits_.slogan,
                                            .singleLine = edits_.headlineSingleLine,
                                            .sloganSingleLine = edits_.sloganSingleLine});
  // Restored before the result is examined, so the early returns below cannot leave the wait
  // cursor on.
  QApplication::restoreOverrideCursor();
  if (!drawn) {
    ShowMessage("error 76", kIconError);
    return false;
  }
  // No picture file counts as a failure too, but without a message.
  if (output.empty() || !IsFile(output)) return false;
  QPixmap picture(QString::fromStdString(output));
  if (picture.isNull()) {
    ShowMessage("error 77", kIconError);
    return false;
  }
  image_banner_picture->setPixmap(picture);
  // No layout manages the label, so it has to be given the picture's size explicitly.
  image_banner_picture->resize(picture.size());
  // Leaves room for the arrows at the far edges: a picture of 400 by 100 at (8, 8) asks for at
  // least 424 by 120.
  panel_draw->setMinimumSize(picture.width() + 16 + image_banner_picture->x(),
                             picture.height() + 12 + image_banner_picture->y());
  return true;
}

// Removes the chosen text's own block from user.ini at the click, not with OK, then loads the
// template's settings. RefreshPreview, called by that load, fills the cleared block in edits_
// again.
void Tfrm_graphicalSitename::DefaultSettings() {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  const bool headline = rb_sitename1->isChecked();
  const std::string key = headline ? "COMPANYTITLEIMAGE" : "COMPANYTITLEIMAGE2";
  const std::string file = settings->userTemplateFolder + "user.ini";
  const std::string text = LoadTextFile(file);
  const std::string own = GetTextSection(text, key, false);
  // The file is left untouched when it has no such block.
  if (!own.empty()) SaveTextFile(file, ReplaceFirst(text, own, ""));
  (headline ? edits_.headline : edits_.slogan).clear();
  LoadSettings(true, headline);
}

// Drags an arrow in three steps: the press notes it, moves shift just the label, and the release
// hands the new side to MoveRectSide. The picture is therefore redrawn once per drag. Handled
// events return true and go no further.
bool Tfrm_graphicalSitename::eventFilter(QObject* watched, QEvent* event) {
  auto* arrow = qobject_cast<QLabel*>(watched);
  const bool horizontal = arrow == label_leftArrow || arrow == label_rightArrow;
  if (arrow && event->type() == QEvent::MouseButtonPress) {
    dragged_ = arrow;
    return true;
  }
  if (arrow && arrow == dragged_ && event->type() == QEvent::MouseMove) {
    // Taken in the panel's coordinates, because a position relative to the arrow would shift with
    // the arrow itself.
    const QPoint at = panel_draw->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    // Each arrow slides along one axis: left and right ones horizontally, top and bottom ones
    // vertically.
    horizontal ? arrow->move(at.x() - kArrowHalf, arrow->y()) : arrow->move(arrow->x(), at.y() - kArrowHalf);
    return true;
  }
  if (arrow && arrow == dragged_ && event->type() == QEvent::MouseButtonRelease) {
    dragged_ = nullptr;
    // These numbers must match the cases in MoveRectSide.
    const int side = arrow == label_leftArrow ? 0 : arrow == label_rightArrow ? 1 : arrow == lab_ArrowTop ? 2 : 3;
    const int origin = horizontal ? image_banner_picture->x() : image_banner_picture->y();
    // Taking off the picture's origin undoes what PlaceArrows added: an arrow dropped at x 23 with
    // the picture at 8 passes 15, which becomes side 20.
    MoveRectSide(side, (horizontal ? arrow->x() : arrow->y()) - origin);
    return true;
  }
  return TfrmDefaultDialog::eventFilter(watched, event);
}

}  // namespace vlm
