/*
 * Keeps one element's settings in an image record and mirrors them in a column of controls. Load
 * parses a settings text, fills the controls and draws; a user's change runs through Preview,
 * where SettingsText first copies the controls into the record and the result is rendered to a
 * temporary picture. The text margins live in members of their own, because dragged arrows set
 * them instead of input fields. One shared instance is handled by OpenElementEditor and
 * CloseElementEditor, which move panel_main between a host and its form. ChooseLayout must run
 * before ApplyLayout, as it supplies the settings that are applied.
 */
#include "templates/gui/elements/element_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/colours/screen_pick.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "imaging/core/text_images/text_image_renderer.h"
#include "imaging/core/text_images/text_image_settings.h"
#include "site/core/pages/page_charset.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "templates/core/template_editor/element_blocks.h"

namespace vlm {
namespace {

constexpr int kElementArrowHalf = 5;  // the arrows point with their middle
// The top arrow's y is the top margin plus this shift. PlaceArrows adds it and DropMargins and the
// drag caption subtract it, so all three must use the same value.
constexpr int kElementTopArrowShift = 9;
constexpr int kElementPictureTop = 18;  // room for the top arrow above the picture
constexpr const char* kElementFontSizes[] = {"5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14", "16",
                                             "18", "20", "22", "24", "26", "28", "36", "48", "72"};

// The pointer clears itself when Qt deletes the form together with its owner, so the next
// OpenElementEditor creates a new one instead of using a dead object.
QPointer<Tweb_editable_elements>& ElementEditorInstance() {
  static QPointer<Tweb_editable_elements> instance;
  return instance;
}

int EditingCharset() {
  Dataset& pages = dm().tabWeb;
  // Charset 0 stands in when the page table is closed or has no row to read from.
  return pages.Active() && !pages.IsEmpty() ? GetPageCharset(pages) : 0;
}

QToolButton* ElementStyleButton(QWidget* parent, const char* name, const char* text) {
  auto* button = Named(new QToolButton(parent), name);
  button->setText(text);
  button->setCheckable(true);
  return button;
}

// Both shadow sliders hold 1 to 8. Qt clamps setValue to that range, so a stored extent of 0
// appears as 1 and is read back as 1.
QSlider* ElementExtentSlider(QWidget* parent, const char* name) {
  auto* slider = Named(new QSlider(Qt::Horizontal, parent), name);
  slider->setRange(1, 8);
  return slider;
}

// An empty file name clears the label, so a missing part does not leave the previous element's
// picture standing. The label then takes the size of its new content.
void ShowElementPicture(QLabel* label, const std::string& file) {
  label->setPixmap(file.empty() ? QPixmap() : QPixmap(QString::fromStdString(file)));
  label->adjustSize();
}

}  // namespace

// The record exists from the start, so Load and SettingsText can rely on image_ without testing
// it.
Tweb_editable_elements::Tweb_editable_elements(QWidget* owner)
    : QWidget(owner, Qt::Window), image_(std::make_unique<TWebImageIni>(EditingCharset())) {
  setObjectName("web_editable_elements");
  setWindowTitle("User-Defined Template Elements");
  // This must precede BuildControls: ColourRow registers its fields with pick_, and BuildFontPanel
  // connects to its signal.
  pick_ = new ScreenColourPick(this);
  BuildControls();
  for (const std::string& layout : ButtonLayoutNames(ProgramFolder() + "patterns/images/"))
    cmb_buttonLayouts->addItem(QString::fromStdString(layout));
}

// A panel still lent out goes with the form; one whose host went first is gone already.
Tweb_editable_elements::~Tweb_editable_elements() { delete panel_main.data(); }

// Builds two nested panels: panel_parent stays on the form as the home place, while panel_main,
// which carries the controls, can be moved into another window's layout and back.
void Tweb_editable_elements::BuildControls() {
  panel_parent = Named(new QWidget(this), "panel_parent");
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(panel_parent);
  new QVBoxLayout(panel_parent);
  panel_main = Named(new QWidget(panel_parent), "panel_main");
  panel_parent->layout()->addWidget(panel_main);
  auto* column = new QVBoxLayout(panel_main);
  column->setContentsMargins(0, 0, 0, 0);

  // The picture with the three arrows of the text margins around it.
  auto* draw = Named(new QWidget(panel_main), "panel_draw");
  // The drawing area has no layout. Picture and arrows are placed by coordinates, so a margin in
  // pixels translates directly into an arrow position.
  draw->setMinimumHeight(90);
  image_element_picture = Named(new QLabel(draw), "image_element_picture");
  image_element_picture->move(0, kElementPictureTop);
  label_leftArrow_el = Named(new QLabel("▼", draw), "label_leftArrow_el");
  label_rightarrow_el = Named(new QLabel("▼", draw), "label_rightarrow_el");
  lab_ArrowTop_el = Named(new QLabel("▶", draw), "lab_ArrowTop_el");
  // Plain labels have no drag signals, so the form filters their mouse events. Each arrow is 10
  // pixels wide and 12 high, which puts its horizontal middle at x + 5.
  for (QLabel* arrow : {label_leftArrow_el, label_rightarrow_el, lab_ArrowTop_el}) {
    arrow->setFixedSize(2 * kElementArrowHalf, 2 * kElementArrowHalf + 2);
    arrow->setCursor(arrow == lab_ArrowTop_el ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    arrow->installEventFilter(this);
  }
  column->addWidget(draw);
  column->addWidget(BuildFontPanel());
  column->addWidget(BuildBackgroundPanel());
  column->addStretch(1);
}

// Adds one caption, code field and pick button to a row. The box must already have a QGridLayout,
// because the cast below is unchecked. The field is returned so that ShowControls and ReadControls
// can reach it; the button is reached through its own connection alone.
QLineEdit* Tweb_editable_elements::ColourRow(QWidget* box, int row, const char* caption, const char* field,
                                             const char* button, int tag) {
  auto* grid = static_cast<QGridLayout*>(box->layout());
  auto* edit = Named(new QLineEdit(box), field);
  edit->setProperty("tag", tag);
  edit->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
  auto* pickButton = Named(new QToolButton(box), button);
  pickButton->setText("...");
  pickButton->setToolTip("Select Color");
  grid->addWidget(new QLabel(caption, box), row, 0);
  grid->addWidget(edit, row, 1);
  grid->addWidget(pickButton, row, 2);
  // The lambda captures the field of this row, so the same code serves the font, hover and shadow
  // colours.
  connect(pickButton, &QToolButton::clicked, this, [this, edit] {
    int opacity = -1;
    SetColorEdit(edit, PickColor(edit, static_cast<TColor>(-1), opacity), true);
    Preview(true);
  });
  // A typed code applies at its sixth character.
  connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
    // Five characters do nothing yet, while "FF8000" is applied at once. During a screen pick the
    // field is left to pick_, and the redraw comes from the colourChanged handler.
    if (pick_->Running() || text.size() != 6) return;
    SetColorEdit(edit, HtmlToColor(text.toStdString()), false);
    Preview(true);
  });
  pick_->Watch(edit);
  return edit;
}

// Creates the font, hover, shadow and smoothing controls and connects them to one common handler.
// Values are not set here; ShowControls does that for each loaded element.
QWidget* Tweb_editable_elements::BuildFontPanel() {
  auto* box = Named(new QGroupBox("FONT", panel_main), "group_elfont");
  auto* grid = new QGridLayout(box);
  combo_Fonts_el = Named(new QComboBox(box), "combo_Fonts_el");
  combo_Fonts_el->addItems(QFontDatabase::families());
  Combo_FontSize_el = Named(new QComboBox(box), "Combo_FontSize_el");
  for (const char* size : kElementFontSizes) Combo_FontSize_el->addItem(size);
  grid->addWidget(combo_Fonts_el, 0, 0, 1, 2);
  grid->addWidget(Combo_FontSize_el, 0, 2);
  ed_fontcolor = ColourRow(box, 1, "Color", "ed_fontcolor", "btn_color", 0);

  auto* styles = new QHBoxLayout();
  tb_bold = ElementStyleButton(box, "tb_bold", "B");
  tb_italic = ElementStyleButton(box, "tb_italic", "I");
  tb_underline = ElementStyleButton(box, "tb_underline", "U");
  cmb_text_align = Named(new QComboBox(box), "cmb_text_align");
  // The item's index is itself the stored alignment: 0 left, 1 right, 2 center. Reordering the
  // items would change the meaning of saved settings.
  cmb_text_align->addItems({"left", "right", "center"});
  for (QWidget* w : std::initializer_list<QWidget*>{tb_bold, tb_italic, tb_underline, cmb_text_align})
    styles->addWidget(w);
  grid->addLayout(styles, 2, 0, 1, 3);

  // The hover state of two-state buttons.
  panel_hovercolor = Named(new QWidget(box), "panel_hovercolor");
  // ColourRow adds to the layout of the box it is given, so the grid has to exist before the hover
  // row is made.
  new QGridLayout(panel_hovercolor);
  panel_hovercolor->layout()->setContentsMargins(0, 0, 0, 0);
  ed_fontcolor_hover = ColourRow(panel_hovercolor, 0, "Hover", "ed_fontcolor_hover", "btn_color_ds", 1);
  auto* hoverStyles = new QHBoxLayout();
  tb_bold_ds = ElementStyleButton(panel_hovercolor, "tb_bold_ds", "B");
  tb_italic_ds = ElementStyleButton(panel_hovercolor, "tb_italic_ds", "I");
  tb_underline_ds = ElementStyleButton(panel_hovercolor, "tb_underline_ds", "U");
  ud_leftOffset = Named(new QSpinBox(panel_hovercolor), "ud_leftOffset");
  ud_leftOffset->setRange(-20, 100);
  for (QWidget* w : std::initializer_list<QWidget*>{tb_bold_ds, tb_italic_ds, tb_underline_ds, ud_leftOffset})
    hoverStyles->addWidget(w);
  static_cast<QGridLayout*>(panel_hovercolor->layout())->addLayout(hoverStyles, 1, 0, 1, 3);
  grid->addWidget(panel_hovercolor, 3, 0, 1, 3);

  chb_shadow = Named(new QCheckBox("Add Shadow", box), "chb_shadow");
  grid->addWidget(chb_shadow, 4, 0, 1, 3);
  ed_SitenameShadowcolor = ColourRow(box, 5, "Shadow", "ed_SitenameShadowcolor", "btn_shadowcolor", 2);
  tbShadowExtentX = ElementExtentSlider(box, "tbShadowExtentX");
  tbShadowExtentY = ElementExtentSlider(box, "tbShadowExtentY");
  grid->addWidget(tbShadowExtentX, 6, 0, 1, 3);
  grid->addWidget(tbShadowExtentY, 7, 0, 1, 3);
  chb_antialias = Named(new QCheckBox("A-alias", box), "chb_antialias");
  ud_aalevel = Named(new QSpinBox(box), "ud_aalevel");
  ud_aalevel->setRange(0, 4);
  cmb_edel_multiline = Named(new QComboBox(box), "cmb_edel_multiline");
  // As with the alignment, the index is stored directly, here as vAlign from 0 to 3.
  cmb_edel_multiline->addItems({"center", "top", "bottom", "no multiline"});
  grid->addWidget(chb_antialias, 8, 0);
  grid->addWidget(ud_aalevel, 8, 1);
  grid->addWidget(cmb_edel_multiline, 9, 0, 1, 3);

  // Preview reads every control back into the record. Running it while ShowControls is still
  // filling them would mix the old element's values with the new one's, so changes are ignored
  // during loading.
  const auto changed = [this] {
    if (!loading_) Preview(true);
  };
  // The signals connected here come from user actions; setCurrentIndex and setChecked in
  // ShowControls do not raise activated or clicked.
  for (QComboBox* combo : {combo_Fonts_el, Combo_FontSize_el, cmb_text_align, cmb_edel_multiline})
    connect(combo, &QComboBox::activated, this, changed);
  for (QToolButton* button : {tb_bold, tb_italic, tb_underline, tb_bold_ds, tb_italic_ds, tb_underline_ds})
    connect(button, &QToolButton::clicked, this, changed);
  for (QCheckBox* check : {chb_shadow, chb_antialias}) connect(check, &QCheckBox::clicked, this, changed);
  // A drag renders the picture once, when the slider is let go, and not at each position on the
  // way.
  for (QSlider* slider : {tbShadowExtentX, tbShadowExtentY}) connect(slider, &QSlider::sliderReleased, this, changed);
  // editingFinished also comes when a spin box loses focus, which can happen when ShowControls
  // hides or disables it. The loading_ test covers that case.
  for (QSpinBox* spin : {ud_aalevel, ud_leftOffset}) connect(spin, &QSpinBox::editingFinished, this, changed);
  // Colours change continuously while the screen pick is running. The picture is drawn for a
  // change reported when it no longer runs.
  connect(pick_, &ScreenColourPick::colourChanged, this, [this](QLineEdit*) {
    if (!pick_->Running()) Preview(true);
  });
  return box;
}

// Returns a holder with two alternatives, the group for the three background parts and the hover
// button. Both start hidden, and Load shows what the element's index calls for.
QWidget* Tweb_editable_elements::BuildBackgroundPanel() {
  auto* holder = new QWidget(panel_main);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  panel_edel_bg = Named(new QGroupBox("BACKGROUND", holder), "panel_edel_bg");
  auto* grid = new QGridLayout(panel_edel_bg);
  auto* parts = new QHBoxLayout();
  parts->setSpacing(1);
  ima_bg_left = Named(new QLabel(panel_edel_bg), "ima_bg_left");
  ima_bg = Named(new QLabel(panel_edel_bg), "ima_bg");
  // The middle part is shown as a stretched strip 80 pixels wide. Its height is not scaled, since
  // ShowBackgroundParts fixes it to the picture's own height.
  ima_bg->setFixedWidth(80);
  ima_bg->setScaledContents(true);
  ima_bg_right = Named(new QLabel(panel_edel_bg), "ima_bg_right");
  for (QLabel* part : {ima_bg_left, ima_bg, ima_bg_right}) parts->addWidget(part);
  parts->addStretch(1);
  grid->addLayout(parts, 0, 0, 1, 3);
  btn_imabg_left = Named(new QPushButton("LEFT", panel_edel_bg), "btn_imabg_left");
  btn_imabg = Named(new QPushButton("MID", panel_edel_bg), "btn_imabg");
  btn_imabg_right = Named(new QPushButton("RIGHT", panel_edel_bg), "btn_imabg_right");
  grid->addWidget(btn_imabg_left, 1, 0);
  grid->addWidget(btn_imabg, 1, 1);
  grid->addWidget(btn_imabg_right, 1, 2);
  cmb_buttonLayouts = Named(new QComboBox(panel_edel_bg), "cmb_buttonLayouts");
  btn_applyLayout = Named(new QPushButton("Apply", panel_edel_bg), "btn_applyLayout");
  grid->addWidget(cmb_buttonLayouts, 2, 0, 1, 2);
  grid->addWidget(btn_applyLayout, 2, 2);
  column->addWidget(panel_edel_bg);
  // The menu levels have no background panel but a hover picture.
  btn_hoverimage = Named(new QPushButton("Hover Image", holder), "btn_hoverimage");
  btn_hoverimage->setProperty("tag", 1);
  column->addWidget(btn_hoverimage);

  // The lambdas read background_ at the time of the click, because Load replaces it for each
  // element. With "btn.gif" loaded, the three buttons pass "l_btn.gif", "btn.gif" and "r_btn.gif".
  connect(btn_imabg_left, &QPushButton::clicked, this, [this] { ChooseBackgroundPart("l_" + background_); });
  connect(btn_imabg, &QPushButton::clicked, this, [this] { ChooseBackgroundPart(background_); });
  connect(btn_imabg_right, &QPushButton::clicked, this, [this] { ChooseBackgroundPart("r_" + background_); });
  connect(btn_hoverimage, &QPushButton::clicked, this, [this] { ChooseBackgroundPart(hover_); });
  // Picking an entry shows the layout's parts without touching the element; the Apply button takes
  // it over.
  connect(cmb_buttonLayouts, &QComboBox::activated, this,
          [this] { ChooseLayout(cmb_buttonLayouts->currentText().toStdString()); });
  connect(btn_applyLayout, &QPushButton::clicked, this, &Tweb_editable_elements::ApplyLayout);
  panel_edel_bg->hide();
  btn_hoverimage->hide();
  return holder;
}

// Built anew at each call, so a change of the project's template folders is picked up. Without
// settings the folders are all empty.
ElementFolders Tweb_editable_elements::Folders() const {
  const TWebIni* settings = WebIni();
  if (!settings) return {};
  return {settings->projectTemplateFolder + "images/", settings->userTemplateFolder,
          settings->userTemplateFolder + "images/"};
}

// Replaces the whole state of the editor with one element. The members are set before
// ShowControls, which places the arrows from them, and the drawing comes last because it reads
// everything back from the controls.
void Tweb_editable_elements::Load(const std::string& settings, int index) {
  index_ = index;
  modified_ = false;
  loading_ = true;
  try {
    image_->LoadFromText(settings);
  } catch (const std::exception&) {
    *image_ = TWebImageIni(EditingCharset());
  }
  // The element's own background name is kept apart from the pictures on show, as ChooseLayout may
  // display another background's parts in the meantime.
  background_ = image_->backImagePath;
  hover_ = ElementHoverName(background_, image_->dualStateButtonsImagePath);
  marginLeft_ = image_->rectLeft;
  marginTop_ = image_->rectTop;
  marginRight_ = image_->rectRight;
  marginBottom_ = image_->rectBottom;
  panel_edel_bg->setVisible(ElementHasBackgroundPanel(index));
  btn_hoverimage->setVisible(ElementHasHoverImage(index));
  ShowControls();
  // Loading ends here, before the picture is drawn; from now on a control's change counts as an
  // edit.
  loading_ = false;
  ShowBackgroundParts(background_);
  // Passing false draws the element without marking it, so CloseElementEditor reports no change
  // for one that was just looked at.
  Preview(false);
}

// The counterpart of ReadControls: a setting shown here must be read there too, or the user's
// change to it is lost at the next preview.
void Tweb_editable_elements::ShowControls() {
  const TWebImageIni& s = *image_;
  // The hover controls need both a record with two states and an index above 0, so element 0 does
  // not show them even if its settings have the flag.
  const bool hover = s.dualStateButtons && index_ > 0;
  panel_hovercolor->setVisible(hover);
  ud_leftOffset->setEnabled(hover);
  // A font that is not installed is shown as Tahoma, and if that is missing too, as the first in
  // the list. max keeps the index from staying at -1.
  int font = combo_Fonts_el->findText(QString::fromStdString(s.font.name));
  if (font < 0) font = combo_Fonts_el->findText("Tahoma");
  combo_Fonts_el->setCurrentIndex(std::max(0, font));
  const int size = Combo_FontSize_el->findText(QString::number(s.font.size));
  // Index 5 is size "10". A stored size outside the list, such as 13, is therefore shown as 10,
  // and ReadControls then takes 10 into the record.
  Combo_FontSize_el->setCurrentIndex(size < 0 ? 5 : size);
  SetColorEdit(ed_fontcolor, s.font.color, true);
  SetColorEdit(ed_fontcolor_hover, s.dualStateFontColor, true);
  SetColorEdit(ed_SitenameShadowcolor, s.shadowColorI, true);
  tbShadowExtentX->setValue(s.shadowExtentI);
  tbShadowExtentY->setValue(s.shadowExtentII);
  chb_shadow->setChecked(s.shadowI);
  // An alignment other than 0 or 1 counts as centred, so a stored 7 selects index 2.
  cmb_text_align->setCurrentIndex(s.fontAlignment == 0 || s.fontAlignment == 1 ? s.fontAlignment : 2);
  tb_bold->setChecked(s.font.bold);
  tb_italic->setChecked(s.font.italic);
  tb_underline->setChecked(s.font.underline);
  tb_bold_ds->setChecked(s.dualStateFontBold);
  tb_italic_ds->setChecked(s.dualStateFontItalic);
  tb_underline_ds->setChecked(s.dualStateFontUnderline);
  ud_leftOffset->setValue(s.dualStateOffsetLeft);
  // The box is also ticked when smoothing comes from the 32-bit mode with a level above 0, even if
  // antial itself is off.
  chb_antialias->setChecked(s.antial || (s.use32 && s.b32AaLevel > 0));
  ud_aalevel->setValue(s.b32AaLevel);
  // With automatic width the multiline choice is disabled, but its value is still shown and read
  // back.
  cmb_edel_multiline->setEnabled(!s.autoWidth);
  // Out-of-range values go to the nearest entry: -1 shows "center" and 9 shows "no multiline".
  cmb_edel_multiline->setCurrentIndex(std::clamp(s.vAlign, 0, 3));
  PlaceArrows();
  ShowMarginsCaption(marginLeft_, marginRight_, marginTop_, marginBottom_);
}

// Writes into the existing record instead of a new one, so settings without a control, such as the
// background path and the picture size, survive.
void Tweb_editable_elements::ReadControls() {
  TWebImageIni& s = *image_;
  s.font.color = ColorEditColor(ed_fontcolor);
  s.font.name = combo_Fonts_el->currentText().toStdString();
  s.font.size = Combo_FontSize_el->currentText().toInt();
  s.shadowColorI = ColorEditColor(ed_SitenameShadowcolor);
  s.shadowExtentI = tbShadowExtentX->value();
  s.shadowExtentII = tbShadowExtentY->value();
  s.shadowI = chb_shadow->isChecked();
  // The hover colour is taken over just for records with two states; for others the stored colour
  // stays as loaded.
  if (s.dualStateButtons) s.dualStateFontColor = ColorEditColor(ed_fontcolor_hover);
  s.fontAlignment = cmb_text_align->currentIndex();
  s.font.bold = tb_bold->isChecked();
  s.font.italic = tb_italic->isChecked();
  s.font.underline = tb_underline->isChecked();
  s.dualStateFontBold = tb_bold_ds->isChecked();
  s.dualStateFontItalic = tb_italic_ds->isChecked();
  s.dualStateFontUnderline = tb_underline_ds->isChecked();
  s.dualStateOffsetLeft = ud_leftOffset->value();
  // The margins come from the members, which hold the last dropped arrow positions.
  s.rectLeft = marginLeft_;
  s.rectTop = marginTop_;
  s.rectRight = marginRight_;
  s.rectBottom = marginBottom_;
  s.b32AaLevel = ud_aalevel->value();
  s.antial = chb_antialias->isChecked();
  s.vAlign = cmb_edel_multiline->currentIndex();
}

// Not a plain getter: it updates image_ from the controls first, so callers get what is on screen
// at this moment.
std::string Tweb_editable_elements::SettingsText() {
  ReadControls();
  return ElementSettingsText(*image_, Folders(), hover_);
}

// The step through which each edit passes. It sets the changed mark, renders through MakeTextImage
// into one file that the next call overwrites, and shows that file.
void Tweb_editable_elements::Preview(bool changed) {
  // The mark is set before the settings are tested, so an edit counts even when there is no
  // project to draw into.
  if (changed) modified_ = true;
  const TWebIni* settings = WebIni();
  if (!settings) return;
  TextImageRequest request;
  request.settings = SettingsText();
  // The output format follows the background's name: "btn.PNG" gives a png, while a gif or an
  // empty name gives a gif.
  request.pngMode = ContainsNoCase(image_->backImagePath, ".png");
  request.text = ElementPreviewName(index_) + " test caption";
  request.outputFile = settings->ProjectFolder() + (request.pngMode ? "bf_temp.png" : "bf_temp.gif");
  request.templateFolder = settings->projectTemplateFolder;
  request.userFolder = settings->userTemplateFolder;
  request.charset = EditingCharset();
  setCursor(Qt::WaitCursor);
  try {
    MakeTextImage(request);
  } catch (const std::exception&) {
    // A background that cannot be read draws nothing; the old picture stays.
  }
  unsetCursor();
  // After a failed drawing the file may still be there from an earlier call, and it is then shown
  // again.
  if (IsFile(request.outputFile)) ShowElementPicture(image_element_picture, request.outputFile);
}

// Turns margins into positions. A left margin of 20 puts that arrow at x = 15, so its middle
// stands at 20; a top margin of 4 gives y = 13.
void Tweb_editable_elements::PlaceArrows() {
  label_leftArrow_el->move(marginLeft_ - kElementArrowHalf, 0);
  lab_ArrowTop_el->move(0, marginTop_ + kElementTopArrowShift);
  label_rightarrow_el->move(marginRight_ - kElementArrowHalf, 0);
}

void Tweb_editable_elements::ShowMarginsCaption(int left, int right, int top, int bottom) {
  setWindowTitle(QString("L: %1 R: %2 T: %3 B: %4").arg(left).arg(right).arg(top).arg(bottom));
}

// The inverse of PlaceArrows: a left arrow dropped at 15 gives margin 20, and a top arrow at 13
// gives 4. An arrow dragged out to x = -30 is taken as -5, which makes the margin 0. The bottom
// margin has no arrow and keeps its loaded value.
void Tweb_editable_elements::DropMargins(int leftArrow, int topArrow, int rightArrow) {
  marginLeft_ = std::max(-kElementArrowHalf, leftArrow) + kElementArrowHalf;
  marginRight_ = std::max(-kElementArrowHalf, rightArrow) + kElementArrowHalf;
  marginTop_ = std::max(-kElementArrowHalf, topArrow) - kElementTopArrowShift;
  // Moves the arrows again, so that one dropped outside the limit jumps back to the position its
  // margin stands for.
  PlaceArrows();
  ShowMarginsCaption(marginLeft_, marginRight_, marginTop_, marginBottom_);
  Preview(true);
}

// Turns mouse events on the three arrows into a drag. While it lasts just the arrow and the
// caption follow; margins and picture change on release, which spares a rendering at each move.
bool Tweb_editable_elements::eventFilter(QObject* watched, QEvent* event) {
  auto* arrow = qobject_cast<QLabel*>(watched);
  if (!arrow || (arrow != label_leftArrow_el && arrow != label_rightarrow_el && arrow != lab_ArrowTop_el))
    return QWidget::eventFilter(watched, event);
  const bool vertical = arrow == lab_ArrowTop_el;
  switch (event->type()) {
    case QEvent::MouseButtonPress: dragged_ = arrow; return true;
    case QEvent::MouseMove: {
      // Moves count for the arrow that was pressed; the others swallow them without effect.
      if (arrow != dragged_) return true;
      // The position is taken in the coordinates of the arrow's parent. The arrow moves under the
      // mouse, so its own coordinates would shift with every step.
      const QPoint at =
          arrow->parentWidget()->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      vertical ? arrow->move(arrow->x(), at.y() - kElementArrowHalf)
               : arrow->move(at.x() - kElementArrowHalf, arrow->y());
      // The same conversion as in DropMargins but without the lower limit, so the caption can
      // briefly show a smaller value than the drop will give.
      const int value = vertical ? arrow->y() - kElementTopArrowShift : arrow->x() + kElementArrowHalf;
      ShowMarginsCaption(arrow == label_leftArrow_el ? value : marginLeft_,
                         arrow == label_rightarrow_el ? value : marginRight_, vertical ? value : marginTop_,
                         marginBottom_);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (arrow != dragged_) return true;
      dragged_ = nullptr;
      // All three positions are passed on; the arrows that were not dragged convert back to the
      // margins they had.
      DropMargins(label_leftArrow_el->x(), lab_ArrowTop_el->y(), label_rightarrow_el->x());
      return true;
    default: return QWidget::eventFilter(watched, event);
  }
}

// Shows the parts without changing the element's settings, so it serves the element's own
// background and a layout's sample alike.
void Tweb_editable_elements::ShowBackgroundParts(const std::string& background, const std::string& folder) {
  const ElementParts parts = FindElementParts(Folders(), background, folder);
  ShowElementPicture(ima_bg_left, parts.left);
  ShowElementPicture(ima_bg, parts.middle);
  ShowElementPicture(ima_bg_right, parts.right);
  // A missing middle part has a pixmap height of 0; the label then keeps a height of 1.
  ima_bg->setFixedHeight(std::max(1, ima_bg->pixmap().height()));
  // A template without a left cap offers none; a right cap can always be chosen.
  btn_imabg_left->setVisible(!parts.left.empty());
  btn_imabg_right->setVisible(true);
}

// Lets the user pick a picture for the named part and hands a converted copy to
// TakeBackgroundPart. The name becomes a file name there, so it must be a single entry without a
// folder.
void Tweb_editable_elements::ChooseBackgroundPart(const std::string& partName) {
  TWebIni* settings = WebIni();
  if (!settings || !IsSingleEntryName(partName)) return;
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  // An empty answer means nothing was chosen, and the remembered folder stays as it was.
  if (chosen.empty()) return;
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  const std::string scaled = GetField(imageFactoryServices().ScaleAndCropImage(chosen, 0, 0, 0, 0, true), 1);
  // An empty field means there is no converted picture, so the part is left alone.
  if (!scaled.empty()) TakeBackgroundPart(partName, scaled);
}

// Takes the picture's size into the record, stores the file as the user's version of the part and
// redraws. The checks come before the first change, so an unreadable picture alters nothing.
void Tweb_editable_elements::TakeBackgroundPart(const std::string& partName, const std::string& pictureFile) {
  const QImage picture(QString::fromStdString(pictureFile));
  if (picture.isNull() || !IsSingleEntryName(partName)) return;
  // With automatic width the picture decides the height alone, and the stored width is kept.
  if (!image_->autoWidth) image_->imageWidth = picture.width();
  image_->imageHeight = picture.height();
  // The copy must be in place before Preview, which draws from the user's folder. The extension is
  // ".usr" whatever the picture's own format.
  CopyFileTo(pictureFile, Folders().userImages + RemoveFileExt(partName) + ".usr");
  Preview(true);
  std::string shown = partName;
  // FindElementParts works from the middle part's name, so the two-character prefix goes:
  // "l_btn.gif" is shown as "btn.gif".
  if (StartsTextAscii(shown, "l_") || StartsTextAscii(shown, "r_")) shown = shown.substr(2);
  ShowBackgroundParts(shown);
}

// Combines the layout with the current settings and keeps the text for ApplyLayout. The parts come
// from the patterns folder, as the template has no copies of them yet.
void Tweb_editable_elements::ChooseLayout(const std::string& layout) {
  const std::string patterns = ProgramFolder() + "patterns/images/";
  layoutSettings_ = ButtonLayoutSettings(patterns, layout, SettingsText());
  ShowBackgroundParts(ElementBackImage(layoutSettings_), patterns);
}

void Tweb_editable_elements::ApplyLayout() {
  // No layout has been chosen yet, so there is nothing to apply.
  if (layoutSettings_.empty()) return;
  Load(ApplyButtonLayout(ProgramFolder() + "patterns/images/", layoutSettings_, background_, Folders()), index_);
  // Load has just cleared the changed mark; this sets it again, so that the applied layout is
  // handed back on closing.
  Preview(true);
  // The refresh comes last, when the element already carries the new layout. An empty function is
  // allowed.
  if (refreshEditor) refreshEditor();
}

// Reuses the open form if there is one; the owner then has no effect. The refresh function is
// replaced at each call, so leaving it out removes the previous one.
Tweb_editable_elements* OpenElementEditor(QWidget* owner, QWidget* host, const std::string& settings, int index,
                                          std::function<void()> refresh) {
  QPointer<Tweb_editable_elements>& instance = ElementEditorInstance();
  if (!instance) instance = new Tweb_editable_elements(owner);
  instance->refreshEditor = std::move(refresh);
  if (host && instance->panel_main) {
    if (!host->layout()) new QVBoxLayout(host);
    // Adding the panel to the host's layout also makes the host its parent, which is how it leaves
    // the form or an earlier host.
    host->layout()->addWidget(instance->panel_main);
    instance->panel_main->show();
  }
  // A separate record is parsed just to learn the background's name, because the pictures must be
  // ready before Load shows and draws them. Text that fails to parse is tolerated here, as Load
  // handles it again.
  TWebImageIni probe;
  try {
    probe.LoadFromText(settings);
  } catch (const std::exception&) {
  }
  PrepareElementPictures(instance->Folders(), probe.backImagePath);
  instance->Load(settings, index);
  return instance;
}

std::pair<bool, std::string> CloseElementEditor(bool free) {
  QPointer<Tweb_editable_elements>& instance = ElementEditorInstance();
  if (!instance) return {false, {}};
  std::pair<bool, std::string> result{false, {}};
  // The text is taken before the form is freed, since it is read from the controls.
  if (instance->Modified()) result = {true, instance->SettingsText()};
  if (free) {
    // The panel is taken back from the host first, so the host is not left with a deleted child in
    // its layout.
    if (instance->panel_main) instance->panel_parent->layout()->addWidget(instance->panel_main);
    delete instance.data();
    instance = nullptr;
  }
  return result;
}

Tweb_editable_elements* ElementEditor() { return ElementEditorInstance().data(); }

}  // namespace vlm
