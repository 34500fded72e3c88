/*
 * Lets the user order slides and edit their captions, delays, shared transition settings and
 * caption style, and reports each of these as a signal. The panel holds a copy of the slide lines
 * and fills its fields from the chosen one, but does not change the lines itself. The owner
 * applies a reported change and hands the result back through ShowSlides, or through SetSlidesText
 * when the list may stay as it is. While filling_ is set, the handlers for row changes, row moves
 * and the delay stay silent, so that filling the controls is not taken for an edit.
 */
#include "templates/gui/template_images/slideshow_panel.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/core/colours/colours.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "generation/gui/font_family_combo.h"
#include "generation/gui/slide_transition_list.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_images.h"

namespace vlm {
namespace {

constexpr int kCaptionStep = 5;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Reads one coordinate from the style: with the key "left:", "left:12px;" gives "12px", then "12",
// then 12. Text that is no number gives 10, the same as the initial caption_.
int CaptionPixels(const std::string& style, const char* key) {
  return ParseInt(Trim(ReplaceAll(ExtractBetween(style, key, ";"), "px", "")), 10);
}

}  // namespace

TemplateSlideshowPanel::TemplateSlideshowPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("panel_slideshow");
  BuildControls();
}

void TemplateSlideshowPanel::BuildControls() {
  auto* row = new QHBoxLayout(this);
  auto* slides = new QVBoxLayout();
  lb_slides = Named(new QListWidget(this), "lb_slides");
  lb_slides->setDragDropMode(QAbstractItemView::InternalMove);
  lb_slides->setMinimumWidth(160);
  slides->addWidget(lb_slides, 1);
  auto* order = new QHBoxLayout();
  btn_up = Named(new QToolButton(this), "btn_up");
  btn_up->setArrowType(Qt::UpArrow);
  btn_up->setToolTip("Move the slide up");
  btn_down = Named(new QToolButton(this), "btn_down");
  btn_down->setArrowType(Qt::DownArrow);
  btn_down->setToolTip("Move the slide down");
  btn_addSlides = Named(new QPushButton("Add Slide", this), "btn_addSlides");
  btn_deleteImage = Named(new QPushButton("Delete Checked", this), "btn_deleteImage");
  btn_deleteImage->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{btn_up, btn_down, btn_addSlides, btn_deleteImage})
    order->addWidget(w);
  slides->addLayout(order);
  row->addLayout(slides);

  auto* fields = new QGridLayout();
  ed_slidecaption_uni = Named(new QLineEdit(this), "ed_slidecaption_uni");
  ed_slideurl = Named(new QLineEdit(this), "ed_slideurl");
  ed_slideurl->hide();
  ud_slideshowduration = Named(new QSpinBox(this), "ud_slideshowduration");
  // The box counts whole seconds, while slide lines and pauseMs_ hold milliseconds, hence the
  // factor of 1000 wherever the two meet.
  ud_slideshowduration->setRange(1, 3600);
  ud_slideshowduration->setValue(kDefaultSlidePause / 1000);
  ud_slideshowduration->setSuffix(" s");
  cmb_slideshow_effect = Named(new QComboBox(this), "cmb_slideshow_effect");
  FillSlideTransitionList(*cmb_slideshow_effect);
  chb_3D = Named(new QCheckBox("3D", this), "chb_3D");
  cmb_bullets = Named(new QComboBox(this), "cmb_bullets");
  cmb_bullets->addItems({"none", "bullets1", "bullets2"});
  fields->addWidget(new QLabel("Caption", this), 0, 0);
  fields->addWidget(ed_slidecaption_uni, 0, 1, 1, 3);
  fields->addWidget(ed_slideurl, 1, 1, 1, 3);
  fields->addWidget(new QLabel("Delay", this), 2, 0);
  fields->addWidget(ud_slideshowduration, 2, 1);
  fields->addWidget(new QLabel("Transition", this), 3, 0);
  fields->addWidget(cmb_slideshow_effect, 3, 1);
  fields->addWidget(chb_3D, 3, 2);
  fields->addWidget(new QLabel("Bullets", this), 4, 0);
  fields->addWidget(cmb_bullets, 4, 1);
  auto* place = new QHBoxLayout();
  place->addWidget(new QLabel("Caption position", this));
  const auto arrow = [this, place](const char* name, Qt::ArrowType type) {
    auto* button = Named(new QToolButton(this), name);
    button->setArrowType(type);
    place->addWidget(button);
    return button;
  };
  btn_menutotop = arrow("btn_menutotop", Qt::UpArrow);
  btn_menutobottom = arrow("btn_menutobottom", Qt::DownArrow);
  btn_menutoleft = arrow("btn_menutoleft", Qt::LeftArrow);
  btn_menutoright = arrow("btn_menutoright", Qt::RightArrow);
  place->addStretch(1);
  fields->addLayout(place, 5, 0, 1, 4);
  row->addLayout(fields);

  group_font = Named(new props::TFontGroup(this), "group_font");
  group_font->setTitle("CAPTION FONT");
  group_font->SetIl(&props::DefaultPanelImages());
  FillFontFamilyCombo(*group_font->FontFamily, false, SharedTemplateFolder(ProgramFolder()));
  row->addWidget(group_font);

  // The fields are filled before the signal goes out, so a receiver already finds the new slide's
  // delay in PauseMs().
  connect(lb_slides, &QListWidget::currentRowChanged, this, [this](int index) {
    if (filling_) return;
    ShowSelectedFields();
    emit slideChosen(index);
  });
  connect(
      lb_slides->model(), &QAbstractItemModel::rowsMoved, this,
      [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
        // Qt gives the target row as counted before the dragged row is taken out. Row 0 dropped at
        // the end of three slides arrives as 3 and is reported as 2; row 2 dropped at the top
        // arrives as 0 and stays 0.
        if (filling_) return;
        // Dropped beyond the last line: to the end.
        emit slideMoved(start, row > start ? row - 1 : row);
      },
      // The form lists the slides again, which the model must not see
      // while it is still moving the row.
      Qt::QueuedConnection);
  connect(btn_up, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
  connect(btn_down, &QToolButton::clicked, this, [this] { MoveSelected(1); });
  connect(btn_addSlides, &QPushButton::clicked, this, &TemplateSlideshowPanel::addSlideClicked);
  connect(btn_deleteImage, &QPushButton::clicked, this, [this] {
    // Index 0 is refused because the first slide has to stay, and -1 because nothing is selected.
    if (SelectedSlide() > 0) emit deleteSlideClicked(SelectedSlide());
  });
  // textEdited fires for typing but not for setText, so this handler and the link's need no
  // filling_ check.
  connect(ed_slidecaption_uni, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (SelectedSlide() >= 0) emit slideFieldEdited(SelectedSlide(), 4, text.toStdString());
  });
  connect(ed_slideurl, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (SelectedSlide() >= 0) emit slideFieldEdited(SelectedSlide(), 5, text.toStdString());
  });
  connect(ud_slideshowduration, &QSpinBox::valueChanged, this, [this](int seconds) {
    // Unlike textEdited, valueChanged also fires on setValue. Without this check, merely choosing
    // a slide would report a delay edit and round its pause to whole seconds.
    if (filling_) return;
    pauseMs_ = seconds * 1000;
    if (SelectedSlide() >= 0) emit slideFieldEdited(SelectedSlide(), 3, std::to_string(pauseMs_));
  });
  // activated and clicked come from the user alone, so LoadSettings can set these controls without
  // reporting a change.
  for (QComboBox* combo : {cmb_slideshow_effect, cmb_bullets})
    connect(combo, &QComboBox::activated, this, &TemplateSlideshowPanel::settingsChanged);
  connect(chb_3D, &QCheckBox::clicked, this, &TemplateSlideshowPanel::settingsChanged);
  connect(group_font, &props::TSettingsGroup::editExit, this, &TemplateSlideshowPanel::captionChanged);
  connect(btn_menutotop, &QToolButton::clicked, this, [this] { MoveCaption(0, -kCaptionStep); });
  connect(btn_menutobottom, &QToolButton::clicked, this, [this] { MoveCaption(0, kCaptionStep); });
  connect(btn_menutoleft, &QToolButton::clicked, this, [this] { MoveCaption(-kCaptionStep, 0); });
  connect(btn_menutoright, &QToolButton::clicked, this, [this] { MoveCaption(kCaptionStep, 0); });
}

void TemplateSlideshowPanel::LoadSettings(const SlideshowSettings& settings) {
  // An effect number outside the list takes the nearest end. The inner max keeps the upper bound
  // from falling below the lower one when the list is empty, which std::clamp does not allow.
  cmb_slideshow_effect->setCurrentIndex(std::clamp(settings.effect, 0, std::max(0, cmb_slideshow_effect->count() - 1)));
  chb_3D->setChecked(settings.threeD);
  const int bullets = cmb_bullets->findText(Q(settings.bullets));
  cmb_bullets->setCurrentIndex(bullets < 0 ? 0 : bullets);
}

void TemplateSlideshowPanel::LoadCaption(const std::string& captionStyle) {
  group_font->LoadFromCss(captionStyle);
  // LastCss takes the group's own wording of the style, not the text passed in, which may be
  // written differently.
  group_font->LastCss = group_font->GetCss(true);
  caption_ = QPoint(CaptionPixels(captionStyle, "left:"), CaptionPixels(captionStyle, "top:"));
}

void TemplateSlideshowPanel::ShowSlides(const std::string& slides, int select) {
  // Clearing, adding and selecting all move the current row. The flag holds those signals back,
  // and the fields are filled once at the end.
  filling_ = true;
  slides_ = slides;
  lb_slides->clear();
  for (const std::string& line : SlideLines(slides)) lb_slides->addItem(Q(Trim(GetField(line, 1))));
  // A selection past the end falls back to the last slide; an empty list gives -1, which means
  // none.
  lb_slides->setCurrentRow(std::min(select, lb_slides->count() - 1));
  filling_ = false;
  ShowSelectedFields();
}

int TemplateSlideshowPanel::SelectedSlide() const { return lb_slides->currentRow(); }

// Reads slides_ and not the list, so the owner must return edited lines through SetSlidesText, or
// choosing the slide again would show its old text. With no valid selection the line is empty,
// which blanks the fields and gives the default delay.
void TemplateSlideshowPanel::ShowSelectedFields() {
  const std::vector<std::string> lines = SlideLines(slides_);
  const int index = SelectedSlide();
  btn_deleteImage->setEnabled(index > 0);
  const std::string line = index >= 0 && index < static_cast<int>(lines.size()) ? lines[index] : std::string();
  // The earlier value is put back instead of false, so a call made during a longer fill would not
  // end it early.
  const bool was = filling_;
  filling_ = true;
  ed_slidecaption_uni->setText(Q(GetField(line, 4)));
  ed_slideurl->setText(Q(GetField(line, 5)));
  // pauseMs_ keeps the exact stored value while the box shows whole seconds: 2500 shows as 2 but
  // stays 2500 until the user changes the delay.
  pauseMs_ = ParseInt(Trim(GetField(line, 3)), kDefaultSlidePause);
  ud_slideshowduration->setValue(std::max(1, pauseMs_ / 1000));
  filling_ = was;
}

// Only asks for the move; the list changes when the owner shows the slides again. With nothing
// selected the first slide is meant, so Down asks for 0 to 1 and Up does nothing.
void TemplateSlideshowPanel::MoveSelected(int step) {
  const int from = std::max(0, SelectedSlide());
  const int to = from + step;
  if (to < 0 || to >= lb_slides->count()) return;
  emit slideMoved(from, to);
}

void TemplateSlideshowPanel::MoveCaption(int dx, int dy) {
  caption_ += QPoint(dx, dy);
  emit captionChanged();
}

SlideshowSettings TemplateSlideshowPanel::Settings() const {
  // A combo without a current entry reports -1, which becomes effect 0.
  return {.effect = std::max(0, cmb_slideshow_effect->currentIndex()),
          .threeD = chb_3D->isChecked(),
          .bullets = cmb_bullets->currentText().toStdString()};
}

std::string TemplateSlideshowPanel::EffectName() const { return cmb_slideshow_effect->currentText().toStdString(); }

std::string TemplateSlideshowPanel::CaptionStyle() const {
  std::string font = group_font->GetCss(true);
  // The closing semicolon keeps the font's last property apart from "left:". The result reads back
  // through LoadCaption with the same position.
  if (!font.empty() && font.back() != ';') font += ";";
  return font + "left:" + std::to_string(caption_.x()) + "px;top:" + std::to_string(caption_.y()) + "px;";
}

QFont TemplateSlideshowPanel::CaptionFont() const {
  QFont font(group_font->FontFamily->currentText());
  // "28px" gives 28, as does text that is no number. QFont refuses pixel sizes below 1, hence the
  // lower bound.
  font.setPixelSize(std::max(1, ParseInt(ReplaceAll(group_font->FontSize->currentText().toStdString(), "px", ""), 28)));
  font.setBold(group_font->FontBold->isChecked());
  font.setItalic(group_font->FontItalic->isChecked());
  const QString decoration = group_font->TextDecoration->currentText();
  font.setUnderline(decoration.contains("underline"));
  font.setStrikeOut(decoration.contains("line-through"));
  return font;
}

QColor TemplateSlideshowPanel::CaptionColor() const {
  const QString text = group_font->FontColor->text();
  // The field may hold the digits with or without "#": "FF0000" becomes "#FF0000". Anything that
  // is then no colour, an empty field included, gives white.
  const QColor colour(text.startsWith('#') ? text : "#" + text);
  return colour.isValid() ? colour : QColor(Qt::white);
}

// Disabling leaves the check mark alone, so Settings() still reports the shared 3D choice while a
// picture that cannot use it is shown.
void TemplateSlideshowPanel::Allow3D(bool allowed) { chb_3D->setEnabled(allowed); }

}  // namespace vlm
