/*
 * Shows a picture or button item for editing: Load spreads the item's tag over the text fields,
 * CSS panels, float buttons and preview, and the slots keep these in step while the user works.
 * Events, image map and a replacing picture are held in members rather than controls and change
 * only when their dialogs end with a result. The same CSS loader serves the item's own tag and the
 * presets, with alignment code -1 marking a preset. The natural picture size found by the preview
 * is shared by the window title, the button drawing and the map editor.
 */
#include "properties/gui/item_properties/picture_tab.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/core/params/object_params.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "content/gui/editor_display/css_button_paint.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/text/numbers/fit_size.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "properties/core/item_properties/picture_css.h"
#include "properties/core/item_properties/picture_fields.h"
#include "properties/gui/html_editors/events_editor.h"
#include "properties/gui/html_editors/map_popup.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/transform_group.h"
#include "properties/gui/panels/transitions_group.h"

namespace vlm::props {
namespace {

// The largest preview in pixels; bigger pictures are scaled down to it, smaller ones keep their
// size.
constexpr int kPreviewWidth = 335, kPreviewHeight = 105;

template <typename W>
W* PictureTabNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QLineEdit* PictureTabEdit(QWidget* parent, const char* name) { return PictureTabNamed(new QLineEdit(parent), name); }

// Auto-exclusive buttons exclude one another only under the same parent, so the three float
// buttons must share one for a check on one to release the others.
QToolButton* FloatButton(QWidget* parent, const char* caption, const char* name) {
  auto* button = PictureTabNamed(new QToolButton(parent), name);
  button->setText(caption);
  button->setCheckable(true);
  button->setAutoExclusive(true);
  return button;
}

QString PictureTabText(const std::string& text, const PageTextEncoding& encoding) {
  return PageTextToMemo(text, encoding);
}

}  // namespace

PictureTab::PictureTab(QWidget* parent) : QWidget(parent) {
  setObjectName("tab_Picture");
  auto* row = new QHBoxLayout(this);
  auto* left = PictureTabNamed(new QWidget(this), "panel_left");
  leftColumn = new QVBoxLayout(left);
  leftColumn->setContentsMargins(0, 0, 0, 0);
  auto* image = PictureTabNamed(new QGroupBox("IMAGE", left), "gb_imageproperties");
  auto* imageColumn = new QVBoxLayout(image);
  ima_web_properties = PictureTabNamed(new QLabel(image), "ima_web_properties");
  // Holds the space until a preview is shown; each preview then sets its own fixed size, which
  // replaces this minimum.
  ima_web_properties->setMinimumSize(kPreviewWidth / 2, kPreviewHeight / 2);
  ima_web_properties->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imageColumn->addWidget(ima_web_properties);
  auto* buttons = new QHBoxLayout;
  chb_imasizelock = PictureTabNamed(new QCheckBox("Size Lock", image), "chb_imasizelock");
  btn_replaceImage = PictureTabNamed(new QPushButton("Replace", image), "btn_replaceImage");
  btn_restoresize = PictureTabNamed(new QPushButton("Restore Size", image), "btn_restoresize");
  buttons->addWidget(chb_imasizelock);
  buttons->addStretch();
  buttons->addWidget(btn_replaceImage);
  buttons->addWidget(btn_restoresize);
  imageColumn->addLayout(buttons);
  auto* texts = PictureTabNamed(new QWidget(image), "panel_realimage");
  auto* form = new QFormLayout(texts);
  form->setContentsMargins(0, 0, 0, 0);
  ed_source_properties = PictureTabEdit(texts, "ed_source_properties");
  lab_source = new QLabel("Source", texts);
  form->addRow(lab_source, ed_source_properties);
  ed_image_altW = PictureTabEdit(texts, "ed_image_altW");
  form->addRow("Alt", ed_image_altW);
  ed_image_titleW = PictureTabEdit(texts, "ed_image_titleW");
  form->addRow("Title", ed_image_titleW);
  ed_image_idW = PictureTabEdit(texts, "ed_image_idW");
  form->addRow("ID", ed_image_idW);
  ed_image_class = PictureTabEdit(texts, "ed_image_class");
  form->addRow("Class", ed_image_class);
  cmb_imageEffects = PictureTabNamed(new QComboBox(texts), "cmb_imageEffects");
  // EffectChosen receives the chosen entry's index, so moving an entry changes which effect it
  // asks for.
  cmb_imageEffects->addItems(
      {"no effects", "blend image", "rollover image ", "alert", "blend hover (only with url defined)",
       "place image behind dummy image(only when url not defined)", "zoom image", "reflection", "custom effects"});
  form->addRow("Effect", cmb_imageEffects);
  auto* eventButtons = new QHBoxLayout;
  btn_ImageEvents = PictureTabNamed(new QPushButton("Events", texts), "btn_ImageEvents");
  btn_map = PictureTabNamed(new QPushButton("Map", texts), "btn_map");
  eventButtons->addWidget(btn_ImageEvents);
  eventButtons->addWidget(btn_map);
  eventButtons->addStretch();
  form->addRow(eventButtons);
  imageColumn->addWidget(texts);
  leftColumn->addWidget(image);
  row->addWidget(left, 1);

  panel_css = PictureTabNamed(new QWidget(this), "panel_css");
  auto* cssColumn = new QVBoxLayout(panel_css);
  cssColumn->setContentsMargins(0, 0, 0, 0);
  panels = PictureTabNamed(new PanelStack(panel_css), "panels");
  group_borderradius = PictureTabNamed(panels->Add(new TBorderRadiusGroup), "group_borderradius");
  group_border = PictureTabNamed(panels->Add(new TBorderGroup), "group_border");
  group_margin = PictureTabNamed(panels->Add(new TMarginGroup), "group_margin");
  group_shadow = PictureTabNamed(panels->Add(new TBoxShadowGroup), "group_shadow");
  group_transform = PictureTabNamed(panels->Add(new TTransformGroup), "group_transform");
  group_transitions = PictureTabNamed(panels->Add(new TTransitionsGroup), "group_transitions");
  cssColumn->addWidget(panels, 1);
  auto* alignment = new QGroupBox("ALIGNMENT (FLOAT)", panel_css);
  auto* alignmentForm = new QFormLayout(alignment);
  cmb_imageVAlign = PictureTabNamed(new QComboBox(alignment), "cmb_imageVAlign");
  // The order is tied to AlignCode, which stores entries 1 to 8 as codes 3 to 10.
  cmb_imageVAlign->addItems(
      {"default", "top", "text-top", "middle", "text-bottom", "baseline", "bottom", "sub", "supper"});
  alignmentForm->addRow("Vertical Alignment", cmb_imageVAlign);
  auto* floats = new QHBoxLayout;
  btn_floatleft = FloatButton(alignment, "Left", "btn_floatleft");
  btn_floatright = FloatButton(alignment, "Right", "btn_floatright");
  btn_floatnone = FloatButton(alignment, "None", "btn_floatnone");
  for (QToolButton* button : {btn_floatleft, btn_floatright, btn_floatnone}) floats->addWidget(button);
  floats->addStretch();
  alignmentForm->addRow("Float", floats);
  cssColumn->addWidget(alignment);
  auto* presets = PictureTabNamed(new QWidget(panel_css), "panel_presets");
  auto* presetRow = new QHBoxLayout(presets);
  presetRow->setContentsMargins(0, 0, 0, 0);
  cmb_templates = PictureTabNamed(new QComboBox(presets), "cmb_templates");
  btn_saveAsPreset = PictureTabNamed(new QPushButton("Save As Preset", presets), "btn_saveAsPreset");
  presetRow->addWidget(cmb_templates, 1);
  presetRow->addWidget(btn_saveAsPreset);
  cssColumn->addWidget(presets);
  row->addWidget(panel_css, 1);

  btn_floatnone->setChecked(true);
  // Vertical alignment applies only without a float, so the None button's state directly enables
  // or disables its list.
  connect(btn_floatnone, &QToolButton::toggled, cmb_imageVAlign, &QWidget::setEnabled);
  // activated is not sent for selections made in code, so showing a detected effect does not apply
  // it again; the preset list below relies on the same rule when it is refilled.
  connect(cmb_imageEffects, &QComboBox::activated, this, &PictureTab::EffectChosen);
  connect(btn_ImageEvents, &QPushButton::clicked, this, &PictureTab::EditImageEvents);
  connect(btn_map, &QPushButton::clicked, this, &PictureTab::EditImageMap);
  connect(cmb_templates, &QComboBox::activated, this, &PictureTab::PresetChosen);
  connect(btn_saveAsPreset, &QPushButton::clicked, this, &PictureTab::SaveAsPreset);
  connect(btn_replaceImage, &QPushButton::clicked, this, &PictureTab::Replace);
  // Only notes the wish: neither the preview nor the size members change here.
  connect(btn_restoresize, &QPushButton::clicked, this, [this] { sizeRestored = true; });
}

void PictureTab::Load(const PictureLoad& load, const std::string& linkEvents) {
  projectFolder_ = load.projectFolder;
  pageFolder_ = load.pageFolder;
  encoding_ = load.encoding;
  ObjectKind = load.kind;
  ItemName = load.name;
  ImageFile = GetFieldBy(load.name, 1, '|');
  LinkEvents = linkEvents;
  chb_imasizelock->setChecked(load.sizeLocked);
  // Comes before the CSS button is drawn, because that drawing takes the picture's width and
  // height as its fallback size.
  if (load.graphic) SetPreviewImage(*load.graphic);
  if (GetFieldBy(load.name, 3, '|') == "CSS_BUTTON") ShowCssButton(load.params, GetFieldBy(load.name, 2, '|'));
  ed_source_properties->setText(PictureTabText(PictureSourceText(load.params, load.name), encoding_));
  // Read back from the control, so it holds the text in the form the user sees and can be compared
  // directly with the edited text.
  LoadedSource = ed_source_properties->text();
  if (load.templateButton && ShowsTemplateButton(load.templateButton->look, GetFieldBy(load.name, 3, '|'))) {
    // The look must be stored before the first drawing, which reads it without a check. That
    // drawing is called directly because the caption was set before the signal was connected; from
    // then on each edit of the caption redraws the button.
    templateButton_ = load.templateButton;
    ShowTemplateButton();
    connect(ed_source_properties, &QLineEdit::textChanged, this, &PictureTab::ShowTemplateButton);
  }
  ed_source_properties->setEnabled(SourceEnabled());

  const PictureFields fields = ReadPictureFields(load.params);
  ImageMap = fields.imageMap;
  ImageEvents = fields.imageEvents;
  ed_image_idW->setText(PictureTabText(fields.id, encoding_));
  ed_image_titleW->setText(PictureTabText(fields.title, encoding_));
  ed_image_altW->setText(PictureTabText(fields.alt, encoding_));
  ed_image_class->setText(QString::fromStdString(fields.cssClass));
  ShowMapState();
  LoadPresetNames();
  // The tag's CSS and the separate alignment code go in together, since the float and vertical
  // alignment may come from either.
  ApplyCss(load.params, load.alignCode);
  if (load.kind == "EXTIMAGE") {
    // An external image shows the decoded address from its tag in place of the source text set
    // above, and the field is opened for editing.
    ed_source_properties->setText(PictureTabText(DecodedParamValue(load.params, "src"), encoding_));
    ed_source_properties->setEnabled(true);
  }
  ShowDetectedEffect();
  // These two kinds are edited by caption alone, so the CSS panels and the picture controls are
  // hidden for them.
  const bool button = GetFieldBy(load.name, 3, '|') == "BUTTONIMAGE" || GetFieldBy(load.name, 3, '|') == "CSS_BUTTON";
  for (QWidget* control :
       std::initializer_list<QWidget*>{panel_css, btn_replaceImage, btn_restoresize, chb_imasizelock, ed_image_titleW,
                                       ed_image_altW, cmb_imageEffects, btn_ImageEvents, btn_map})
    control->setVisible(!button);
  // The object type is tested as well as the name's third field, so an item whose type merely
  // contains "BUTTON" gets the caption label but keeps its picture controls.
  lab_source->setText(button || load.kind.find("BUTTON") != std::string::npos ? "Caption" : "Source");
  // A transition the user sets needs the picture's id in its rules.
  connect(group_transitions, &TSettingsGroup::cssChange, this, [this] {
    // An id already there is kept; one of blanks counts as empty. As the connection is made after
    // ApplyCss, filling the panels in the first load does not give the picture an id.
    if (ed_image_idW->text().trimmed().isEmpty())
      ed_image_idW->setText(QString::fromStdString(MakeTimeStampName("img_")));
  });
}

// The bytes are decoded first, so a failure leaves the old preview, sizes and title as they were.
// Replace depends on this to keep the earlier picture.
bool PictureTab::SetPreviewImage(const richdoc::Graphic& graphic) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(graphic.bytes.data()),
                          static_cast<int>(graphic.bytes.size()))) {
    ShowMessage("image error 21", kIconError);
    return false;
  }
  pictureWidth = image.width();
  pictureHeight = image.height();
  // A widget without a parent window is its own window; the test keeps the title off the tab
  // itself in that case.
  if (QWidget* dialog = window(); dialog && dialog != this)
    dialog->setWindowTitle(QString("Image properties (h:%1 w:%2)").arg(pictureHeight).arg(pictureWidth));
  int width = pictureWidth, height = pictureHeight;
  // Scales down only: 335 by 105 is shown as it is, while a width of 336 or a height of 106 is
  // fitted into the box.
  if (height > kPreviewHeight || width >= kPreviewWidth + 1) {
    CalcFitSize(pictureWidth, pictureHeight, kPreviewWidth, kPreviewHeight, width, height, kFitInside, false);
  }
  ima_web_properties->setPixmap(QPixmap::fromImage(image.scaled(width, height)));
  // Keeps the label at least one pixel each way, should a very long or thin picture be fitted to a
  // side of 0.
  ima_web_properties->setFixedSize(std::max(width, 1), std::max(height, 1));
  return true;
}

void PictureTab::ShowCssButton(const std::string& params, const std::string& caption) {
  // The button as the page editor draws it, at its stored size.
  const int width = std::max(ParseInt(ParamValue(params, "button_width"), pictureWidth), 20);
  const int height = std::max(ParseInt(ParamValue(params, "button_height"), pictureHeight), 10);
  // The pixmap is 4 pixels higher than the button, which is drawn from y = 2, leaving 2 free above
  // and below. It has to be filled first, as a new pixmap's content is undefined.
  QPixmap button(width, height + 4);
  button.fill(Qt::transparent);
  QPainter painter(&button);
  DrawCssButtonPlaceholder(painter, UrlDecode(params), caption, QRect(0, 2, width, height));
  // Painting must end before the label takes the pixmap over.
  painter.end();
  ima_web_properties->setPixmap(button);
  ima_web_properties->setFixedSize(button.size());
}

void PictureTab::ShowTemplateButton() {
  // As wide as the caption with room for the caps, as high as the template's buttons.
  const QString caption = ed_source_properties->text();
  // The width follows the text in the button's own font, so an empty caption still leaves a button
  // 26 pixels wide.
  const int width = QFontMetrics(templateButton_->font).horizontalAdvance(caption) + 26;
  const TemplateButtonLook& look = templateButton_->look;
  // A look without a height of its own uses the middle piece's: height 0 with middleHeight 24
  // gives 24, and if both are 0 the limit of 10 applies.
  const int height = std::max(look.height > 0 ? look.height : look.middleHeight, 10);
  QPixmap button(width, height + 4);
  button.fill(Qt::transparent);
  QPainter painter(&button);
  // The caption is handed over percent-encoded, not as typed.
  DrawTemplateButton(painter, look, templateButton_->pictures, templateButton_->font,
                     PercentEncode(caption.toStdString(), ""), QRect(0, 2, width, height));
  painter.end();
  ima_web_properties->setPixmap(button);
  ima_web_properties->setFixedSize(button.size());
}

int PictureTab::FloatCode() const { return btn_floatleft->isChecked() ? 1 : btn_floatright->isChecked() ? 2 : 0; }

// A float wins over the vertical alignment, as the item stores one code for both. Codes 1 and 2
// belong to the floats, so entry 1 (top) becomes 3 and entry 8 becomes 10; the default entry or no
// selection gives 0.
int PictureTab::AlignCode() const {
  if (const int floatCode = FloatCode(); floatCode != 0) return floatCode;
  const int entry = cmb_imageVAlign->currentIndex();
  return entry <= 0 ? 0 : entry + 2;
}

bool PictureTab::SourceEnabled() const { return ed_source_properties->isEnabled(); }

// Fills the panels from an item's tag or a preset's text. Load passes the item's alignment code,
// PresetChosen passes -1 because a preset comes without one.
void PictureTab::ApplyCss(const std::string& params, int alignCode) {
  const PictureCssValues css = LoadPictureCss(params, alignCode);
  group_transform->LoadFromCss(css.transformCss);
  group_transitions->LoadFromCss(css.transitionsCss);
  group_borderradius->LoadFromCss(css.radiusCss);
  group_shadow->LoadFromCss(css.shadowCss);
  if (css.borderCss) {
    group_border->LoadFromCss(*css.borderCss);
  } else {
    // Without border CSS the group is emptied first, so nothing from an earlier item or preset
    // remains under the old-style colour, style and width.
    group_border->LoadFromCss("");
    if (css.oldBorderColour) SetColorEdit(group_border->BorderColor, *css.oldBorderColour, true);
    group_border->BorderStyle->setCurrentIndex(css.oldBorderStyle);
    group_border->BorderSize->setText(QString::fromStdString(css.oldBorderWidth));
  }
  if (css.marginCss) {
    group_margin->LoadFromCss(*css.marginCss);
  } else {
    // Margins work the same way: empty the group, then set the four single values.
    group_margin->LoadFromCss("");
    group_margin->marginT()->setText(QString::fromStdString(css.marginTop));
    group_margin->marginR()->setText(QString::fromStdString(css.marginRight));
    group_margin->marginB()->setText(QString::fromStdString(css.marginBottom));
    group_margin->marginL()->setText(QString::fromStdString(css.marginLeft));
  }
  // A preset (-1) that names no vertical alignment leaves the user's choice alone. With a real
  // code the index is set even when negative, which clears the selection.
  if (css.vAlignIndex >= 0 || alignCode != -1) cmb_imageVAlign->setCurrentIndex(css.vAlignIndex);
  SetFloat(css.floatCode);
}

// Checking one button releases the other two; any code but 1 and 2 means None.
void PictureTab::SetFloat(int floatCode) {
  (floatCode == 1 ? btn_floatleft : floatCode == 2 ? btn_floatright : btn_floatnone)->setChecked(true);
  // toggled is sent only when None changes its state, so the list is set here as well and always
  // matches the code just applied.
  cmb_imageVAlign->setEnabled(floatCode == 0);
}

// A picture has either an image map or an effect: while a map exists the effect list is locked,
// and the red caption on the button shows why. An empty map unlocks it again.
void PictureTab::ShowMapState() {
  const bool hasMap = !ImageMap.empty();
  cmb_imageEffects->setEnabled(!hasMap);
  btn_map->setStyleSheet(hasMap ? "color: red;" : QString());
}

void PictureTab::EditImageEvents() {
  Tweb_events_frm editor(this);
  editor.EventsCharset = encoding_;
  editor.SetEventsText(ImageEvents);
  PlaceUnder(editor, *btn_ImageEvents);
  // Cancel leaves ImageEvents untouched. After OK the effect is detected anew, since the edited
  // events may no longer match the one shown.
  if (editor.exec() != QDialog::Accepted) return;
  ImageEvents = editor.GetEventsText();
  ShowDetectedEffect();
}

void PictureTab::EditImageMap() {
  Tweb_morescripts_frm memo(this);
  memo.MapCharset = encoding_;
  memo.setWindowTitle("Map");
  memo.btn_action->setText("Add Map Base");
  // Cuts the last extension only: "shop.big.jpg" gives "shop.big", and a name without a dot stays
  // whole, because substr accepts npos as its length.
  const std::string file = ImageFile.substr(0, ImageFile.rfind('.'));
  // Takes the picture's own size, not that of the scaled preview, so the map's coordinates can
  // refer to the real picture.
  memo.ShowMapBase(file, pictureWidth, pictureHeight);
  memo.SetMapText(ImageMap);
  memo.move(btn_map->mapToGlobal(QPoint(0, btn_map->height())));
  if (memo.exec() != QDialog::Accepted) return;
  ImageMap = memo.GetMapText();
  ShowMapState();
}

// Also run after the presets change, hence the clearing. It ends on the first entry, which
// PresetChosen ignores, so a refill applies no preset.
void PictureTab::LoadPresetNames() {
  int userCount = 0;
  const std::string list = LoadPresetList(PresetsFolder() + "img.ini", userCount);
  cmb_templates->clear();
  for (const QString& line : QString::fromStdString(list).split("\r\n", Qt::SkipEmptyParts))
    cmb_templates->addItem(line);
  cmb_templates->setCurrentIndex(0);
}

void PictureTab::PresetChosen(int index) {
  // The first entry stands for no preset, and choosing it leaves the panels as they are.
  if (index <= 0) return;
  const std::string text = LoadPreset(PresetsFolder() + "img.ini", cmb_templates->itemText(index).toStdString(),
                                      projectFolder_ + "web/extimages/");
  // The result is either preset CSS or a "MANAGE:" answer. kManageReset means the list must be
  // read again; other such answers need nothing more here and must not reach the panels as CSS.
  if (text == kManageReset)
    LoadPresetNames();
  else if (!text.starts_with("MANAGE:"))
    ApplyCss(text, -1);
}

void PictureTab::SaveAsPreset() {
  const std::string css =
      GetPictureCss({group_borderradius->GetCss(), group_margin->GetCss(), group_border->GetCss(),
                     group_shadow->GetCss(), group_transform->GetCss(), group_transitions->GetCss(), FloatCode()});
  // An empty result means there is nothing new to list. Otherwise the refill also moves the
  // selection back to the first entry.
  if (!SavePresetAs(PresetsFolder() + "img.ini", css, projectFolder_ + "web/extimages/", true).empty())
    LoadPresetNames();
}

// Does nothing until the caller has set chooseReplacement. The choice is recorded only once the
// preview could show it, so cancelling or an unreadable file keeps an earlier replacement.
void PictureTab::Replace() {
  if (!chooseReplacement) return;
  std::optional<ChosenPicture> chosen = chooseReplacement();
  if (!chosen || !SetPreviewImage(chosen->graphic)) return;
  // Moved only after the preview has read the graphic, since the move empties chosen's content.
  replacement = std::move(chosen);
  ImageReplaced = true;
}

}  // namespace vlm::props
