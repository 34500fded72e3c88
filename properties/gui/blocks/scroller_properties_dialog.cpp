/*
 * Shows the settings of one slide bar and turns them back into block parameters. The constructor
 * builds the controls and tab pages. LoadBlock and LoadPresetText parse text into
 * ScrollerBlockParams and hand it to ShowParams, which fills the controls. Result goes the other
 * way: it copies the parameters last shown and overwrites the fields that have a control. The
 * slide size stays outside ShowParams, because a block's size comes from its table while a
 * preset's is optional. FitSlideWidth works from the table width LoadBlock stored and from Result,
 * so the controls must be filled before it runs.
 */
#include "properties/gui/blocks/scroller_properties_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/blocks/block_editor_look.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/tags_group.h"
#include "properties/gui/presets/preset_bar.h"
#include "properties/gui/preview_frame/background_sources.h"

namespace vlm::props {
namespace {

// Returns the widget with its own type, so that creating, naming and assigning to a member fit in
// one expression. The object name is what findChild and style sheets look up.
template <typename W>
W* ScrollerNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The range also clamps values set from code, so a stored number outside it is shown as the
// nearest limit.
QSpinBox* ScrollerSpin(QWidget* owner, const char* name, int low, int high) {
  auto* spin = ScrollerNamed(new QSpinBox(owner), name);
  spin->setRange(low, high);
  return spin;
}

QComboBox* ScrollerCombo(QWidget* owner, const char* name, const QStringList& items) {
  auto* combo = ScrollerNamed(new QComboBox(owner), name);
  combo->addItems(items);
  return combo;
}

// A size edit that takes digits only.
QLineEdit* ScrollerNumberEdit(QWidget* owner, const char* name) {
  auto* edit = ScrollerNamed(new QLineEdit(owner), name);
  // The pattern accepts an empty edit too, so a size can be left out. The edit is the validator's
  // parent and deletes it.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d*"), edit));
  return edit;
}

// An index outside the list, such as the -1 findText gives for an unknown name, selects the first
// entry. An empty list stays without a selection.
void SelectScrollerIndex(QComboBox* combo, int index) {
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

}  // namespace

Tfrm_scrollerProperties::Tfrm_scrollerProperties(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tfrm_scrollerProperties");
  setWindowTitle("Slidebar Properties");
  auto* column = new QVBoxLayout(panelMain);
  // Both callbacks reach controls that are created further down, through Result and ShowParams, so
  // they may run only once the constructor has finished. The Shift key is read at the moment a
  // preset is loaded and decides whether its slide size is taken over.
  presets =
      ScrollerNamed(new PresetBar(
                        "scroller.ini", [this] { return Result().Build(true); },
                        [this](const std::string& text) {
                          LoadPresetText(text, QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
                        },
                        panelMain),
                    "presets");
  column->addWidget(presets);
  tagsGroup = ScrollerNamed(new TtagsGroup(panelMain), "tagsGroup");
  column->addWidget(tagsGroup);

  auto* top = new QHBoxLayout;
  auto* slides = new QGroupBox("SLIDES", panelMain);
  auto* slidesForm = new QFormLayout(slides);
  // A stored count above the range is clamped: 12 would show as 10, and Result would then return
  // 10.
  sp_visible = ScrollerSpin(slides, "sp_visible", 1, 10);
  sp_visible->setValue(3);
  // The entry's position is the stored scrollBy value, and FollowScrollBy tests for position 2.
  // Reordering the list would change the meaning of saved blocks.
  cb_scrollby =
      ScrollerCombo(slides, "cb_scrollby", {"Scroll By One Slide", "Scroll By  Visible Slide Count", "Use Scrollbar"});
  cb_layout = ScrollerNamed(new QComboBox(slides), "cb_layout");
  // The label is kept in a member because FollowScrollBy hides it together with its combo box.
  lb_layout = ScrollerNamed(new QLabel("Layout", slides), "lb_layout");
  // For this list and the arrow list below, the position of the entry is what Result stores, so
  // new entries belong at the end.
  cb_scrollpos = ScrollerCombo(slides, "cb_scrollpos", {"centered between navigation bars", "behind navigation bars "});
  cb_arrowpos = ScrollerCombo(slides, "cb_arrowpos", {"center", "top", "bottom"});
  chb_infinite = ScrollerNamed(new QCheckBox("Infinite", slides), "chb_infinite");
  chb_mousewheel = ScrollerNamed(new QCheckBox("MouseWheel", slides), "chb_mousewheel");
  ed_slidewidth = ScrollerNumberEdit(slides, "ed_slidewidth");
  ed_slideheight = ScrollerNumberEdit(slides, "ed_slideheight");
  slidesForm->addRow("Visible Slides Count", sp_visible);
  slidesForm->addRow(cb_scrollby);
  slidesForm->addRow(lb_layout, cb_layout);
  slidesForm->addRow("Slider Area", cb_scrollpos);
  slidesForm->addRow("Arrows", cb_arrowpos);
  slidesForm->addRow(chb_infinite);
  slidesForm->addRow(chb_mousewheel);
  slidesForm->addRow("Slide Width", ed_slidewidth);
  slidesForm->addRow("Slide Height", ed_slideheight);
  top->addWidget(slides);

  auto* play = new QGroupBox("AUTOPLAY", panelMain);
  auto* playForm = new QFormLayout(play);
  chb_autoplay = ScrollerNamed(new QCheckBox("Autoplay", play), "chb_autoplay");
  // The controls work in whole seconds while the parameters hold milliseconds; ShowParams divides
  // by 1000 and Result multiplies.
  sp_delay = ScrollerSpin(play, "sp_delay", 2, 60);
  sp_initialdelay = ScrollerSpin(play, "sp_initialdelay", 2, 60);
  for (QSpinBox* spin : {sp_delay, sp_initialdelay}) {
    spin->setValue(4);
    // The values move only with the arrows.
    spin->findChild<QLineEdit*>()->setReadOnly(true);
  }
  // With "Random" at index 0, slide n sits at index n, and the stored value is the index less one:
  // -1 for Random, 0 for slide 1, 29 for slide 30.
  cb_initialslide = ScrollerCombo(play, "cb_initialslide", {"Random"});
  for (int slide = 1; slide <= 30; ++slide) cb_initialslide->addItem(QString::number(slide));
  cb_initialslide->setCurrentIndex(1);
  playForm->addRow(chb_autoplay);
  playForm->addRow("Slide Change Delay (sec)", sp_delay);
  playForm->addRow("Initial Delay (sec)", sp_initialdelay);
  playForm->addRow("Initial Slide", cb_initialslide);
  top->addWidget(play, 0, Qt::AlignTop);
  column->addLayout(top);

  pages = ScrollerNamed(new QTabWidget(panelMain), "pages");
  // Each PanelPage call points this at the stack of the page it has just built, so the Add and
  // WireBackgrounds calls that follow belong to the tab added last before them.
  PanelStack* stack = nullptr;
  pages->addTab(PanelPage(stack, "containerPanels"), "CONTAINER");
  contPadding = stack->Add(ScrollerNamed(new TpaddingGroup, "contPadding"));
  contPadding->setTitle("CONTAINER PADDING");
  contBackground = stack->Add(ScrollerNamed(new TBackgroundGroup, "contBackground"));
  contBorder = stack->Add(ScrollerNamed(new TBorderGroup, "contBorder"));
  contBorder->setTitle("CONTAINER BORDER");
  contRadius = stack->Add(ScrollerNamed(new TBorderRadiusGroup, "contRadius"));
  contShadow = stack->Add(ScrollerNamed(new TBoxShadowGroup, "contShadow"));
  WireBackgrounds(stack, "scrollbarbg.png");

  pages->addTab(PanelPage(stack, "areaPanels"), "SLIDER AREA");
  areaPadding = stack->Add(ScrollerNamed(new TpaddingGroup, "areaPadding"));
  areaPadding->setTitle("SLIDER AREA PADDING");
  areaBackground = stack->Add(ScrollerNamed(new TBackgroundGroup, "areaBackground"));
  areaBackground->setTitle("SLIDER AREA BACKGROUND");
  areaBorder = stack->Add(ScrollerNamed(new TBorderGroup, "areaBorder"));
  areaBorder->setTitle("SLIDER AREA BORDER");
  WireBackgrounds(stack, "scrollbarbg.png");

  pages->addTab(PanelPage(stack, "slidePanels"), "SLIDE");
  slidePadding = stack->Add(ScrollerNamed(new TpaddingGroup, "slidePadding"));
  slidePadding->setTitle("SLIDE PADDING");

  pages->addTab(ArrowsPage(), "ARROWS");
  pages->addTab(NavigationPage(), "NAVIGATION");
  // The stretch factor gives the tab pages the extra height when the dialog grows.
  column->addWidget(pages, 1);

  FillLayouts();
  // Called by hand because the first entry is already selected and no change signal is coming;
  // without it the look list would be visible at the start.
  FollowScrollBy();
  // The size is measured in characters and text lines, so it grows with the dialog's font.
  resize(fontMetrics().averageCharWidth() * 96, fontMetrics().height() * 46);
  // This signal also fires when code changes the index, so the dependent controls follow a loaded
  // block as well as the user.
  connect(cb_scrollby, &QComboBox::currentIndexChanged, this, &Tfrm_scrollerProperties::FollowScrollBy);
  // The activated signal comes only from a choice by the user. Filling the controls in ShowParams
  // therefore does not recompute the slide width halfway through loading.
  connect(cb_scrollpos, &QComboBox::activated, this, &Tfrm_scrollerProperties::FitSlideWidth);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns a page without a parent, which addTab then takes over, and hands the new panel stack
// back through the reference.
QWidget* Tfrm_scrollerProperties::PanelPage(PanelStack*& stack, const char* name) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  stack = ScrollerNamed(new PanelStack(page), name);
  column->addWidget(stack, 1);
  return page;
}

// The panels' picture buttons copy into web/extimages/; the generator names
// its picture after the part it paints.
void Tfrm_scrollerProperties::WireBackgrounds(PanelStack* stack, const char* generatedName) {
  // The hooks read projectFolder_ when they run, so SetProject may be called after the
  // constructor. They keep generatedName as a bare pointer, so it must outlive the dialog; the
  // callers pass string literals.
  stack->SetBackgroundHooks(
      [this](TBackgroundGroup& panel) {
        ChoosePanelBackgroundPicture(panel, projectFolder_, {"web/extimages/"}, "extimages/");
      },
      [this, generatedName](TBackgroundGroup& panel) {
        // The last argument hands the generated picture's name back unchanged.
        RunPanelBackgroundGenerator(panel, projectFolder_, "patterns", false, generatedName,
                                    [](const std::string& image) { return image; });
      });
}

// Builds an edit with a choose and a remove button, whose object names derive from the edit's:
// "prev_image" gives "prev_image_choose" and "prev_image_remove". Only the edit is returned, since
// the buttons act on it alone.
QLineEdit* Tfrm_scrollerProperties::PictureRow(QWidget* owner, const char* name, QFormLayout* form,
                                               const char* caption) {
  auto* edit = ScrollerNamed(new QLineEdit(owner), name);
  auto* choose = ScrollerNamed(new QToolButton(owner), (std::string(name) + "_choose").c_str());
  choose->setText("...");
  choose->setToolTip("Choose a picture");
  auto* remove = ScrollerNamed(new QToolButton(owner), (std::string(name) + "_remove").c_str());
  remove->setText("x");
  remove->setToolTip("Remove Background Image");
  auto* row = new QHBoxLayout;
  row->addWidget(edit, 1);
  row->addWidget(choose);
  row->addWidget(remove);
  form->addRow(caption, row);
  // The edit is captured by pointer, which holds because it shares its owner with the button. The
  // project folder is read at the click, not when the row is built.
  connect(choose, &QToolButton::clicked, this,
          [this, edit] { ChoosePictureInto(*edit, projectFolder_, {"web/extimages/"}, "extimages/"); });
  connect(remove, &QToolButton::clicked, edit, &QLineEdit::clear);
  return edit;
}

// Builds the controls for one arrow; the prefix keeps the object names of the two boxes apart, and
// next only chooses the caption of the offset, "Right" or "Left". The group box is a direct child
// of page, which ArrowsPage relies on to find it.
Tfrm_scrollerProperties::ArrowControls Tfrm_scrollerProperties::ArrowBox(QWidget* page, const char* caption,
                                                                         const char* prefix, bool next) {
  auto* box = new QGroupBox(caption, page);
  auto* form = new QFormLayout(box);
  const std::string p(prefix);
  ArrowControls arrow{};
  // The joined name is a temporary that lives until the call returns, which is long enough because
  // setObjectName makes its own string from it.
  arrow.image = PictureRow(box, (p + "_image").c_str(), form, "Image");
  arrow.position = ScrollerNamed(new QLineEdit(box), (p + "_position").c_str());
  arrow.hoverPosition = ScrollerNamed(new QLineEdit(box), (p + "_hover").c_str());
  arrow.disabledPosition = ScrollerNamed(new QLineEdit(box), (p + "_disabled").c_str());
  arrow.width = ScrollerNumberEdit(box, (p + "_width").c_str());
  arrow.height = ScrollerNumberEdit(box, (p + "_height").c_str());
  arrow.offset = ScrollerNamed(new QLineEdit(box), (p + "_offset").c_str());
  // Unlike the width and height, the offset may be negative, so a leading minus is allowed.
  arrow.offset->setValidator(new QRegularExpressionValidator(QRegularExpression("-?\\d*"), arrow.offset));
  form->addRow("Position", arrow.position);
  form->addRow("Hover Position", arrow.hoverPosition);
  form->addRow("Disabled Position", arrow.disabledPosition);
  form->addRow("Width", arrow.width);
  form->addRow("Height", arrow.height);
  form->addRow(next ? "Right" : "Left", arrow.offset);
  return arrow;
}

QWidget* Tfrm_scrollerProperties::ArrowsPage() {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  prevArrow = ArrowBox(page, "PREVIOUS", "prev", false);
  nextArrow = ArrowBox(page, "NEXT", "next", true);
  // ArrowBox returns the controls and not the box, so the boxes are collected from the page. They
  // come in the order they were created, which puts the previous arrow on the left. Searching
  // direct children only keeps out any group box nested deeper.
  for (QGroupBox* box : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
    row->addWidget(box, 0, Qt::AlignTop);
  return page;
}

QWidget* Tfrm_scrollerProperties::NavigationPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* bar = new QGroupBox("NAVIGATION BAR", page);
  auto* barForm = new QFormLayout(bar);
  chb_navbar = ScrollerNamed(new QCheckBox("Enabled", bar), "chb_navbar");
  chb_navhide = ScrollerNamed(new QCheckBox("Hide On Start", bar), "chb_navhide");
  chb_numbers = ScrollerNamed(new QCheckBox("Slide Numbers", bar), "chb_numbers");
  // Result writes the chosen text itself into the bar's position, so these entries are values as
  // well as captions and must not be reworded or translated.
  cb_navposition = ScrollerCombo(bar, "cb_navposition", {"relative", "absolute"});
  cb_navposition->setCurrentIndex(1);
  sp_opacity = ScrollerSpin(bar, "sp_opacity", 0, 100);
  sp_opacity->setValue(100);
  // The spin box's inner edit is locked against typing, while setValue from ShowParams still
  // works.
  sp_opacity->findChild<QLineEdit*>()->setReadOnly(true);
  auto* checks = new QHBoxLayout;
  for (QCheckBox* check : {chb_navbar, chb_navhide, chb_numbers}) checks->addWidget(check);
  barForm->addRow(checks);
  barForm->addRow("Position", cb_navposition);
  barForm->addRow("Opacity", sp_opacity);
  auto* sizes = new QHBoxLayout;
  // Pairs the address of each member with its caption, so that the loop can create the edit and
  // store it in the member. The caption also yields the object name: "Width" gives "ed_navwidth",
  // so changing a caption renames the control.
  const std::pair<QLineEdit**, const char*> sizeEdits[] = {{&ed_navwidth, "Width"},   {&ed_navheight, "Height"},
                                                           {&ed_navleft, "Left"},     {&ed_navtop, "Top"},
                                                           {&ed_navbottom, "Bottom"}, {&ed_navright, "Right"}};
  for (const auto& [edit, caption] : sizeEdits) {
    *edit =
        ScrollerNamed(new QLineEdit(bar), (std::string("ed_nav") + QString(caption).toLower().toStdString()).c_str());
    (*edit)->setValidator(new QRegularExpressionValidator(QRegularExpression("-?\\d*"), *edit));
    sizes->addWidget(new QLabel(caption, bar));
    sizes->addWidget(*edit);
  }
  barForm->addRow(sizes);
  column->addWidget(bar);

  auto* button = new QGroupBox("SLIDE BUTTON", page);
  auto* buttonForm = new QFormLayout(button);
  ed_buttonimage = PictureRow(button, "ed_buttonimage", buttonForm, "Image");
  ed_buttonposition = ScrollerNamed(new QLineEdit(button), "ed_buttonposition");
  ed_buttonhover = ScrollerNamed(new QLineEdit(button), "ed_buttonhover");
  ed_buttonwidth = ScrollerNumberEdit(button, "ed_buttonwidth");
  ed_buttonheight = ScrollerNumberEdit(button, "ed_buttonheight");
  buttonForm->addRow("Position", ed_buttonposition);
  buttonForm->addRow("Hover Position", ed_buttonhover);
  buttonForm->addRow("Width", ed_buttonwidth);
  buttonForm->addRow("Height", ed_buttonheight);
  column->addWidget(button);

  // This page builds its own stack instead of using PanelPage, because the two group boxes stand
  // above the panels in the same column.
  PanelStack* stack = ScrollerNamed(new PanelStack(page), "navigationPanels");
  navBackground = stack->Add(ScrollerNamed(new TBackgroundGroup, "navBackground"));
  navBackground->setTitle("NAVIGATION BACKGROUND");
  navFont = stack->Add(ScrollerNamed(new TFontGroup, "navFont"));
  navFont->setTitle("NAVIGATION FONT");
  WireBackgrounds(stack, "scrollbarnavbg.png");
  column->addWidget(stack, 1);
  return page;
}

void Tfrm_scrollerProperties::SetProject(const std::string& projectFolder) { projectFolder_ = projectFolder; }

void Tfrm_scrollerProperties::SetEncoding(int charset, bool utf8) {
  tagsGroup->Charset = charset;
  tagsGroup->Utf8 = utf8;
}

// The scrollbar looks the program offers, one name a line of the defaults'
// "[SCROLLBARS]" block; none when the file is missing.
void Tfrm_scrollerProperties::FillLayouts() {
  cb_layout->clear();
  const std::string block =
      ExtractBetween(LoadTextFile(PresetsFolder() + "scroller.def"), "[SCROLLBARS]", "[END]", {}, true);
  // Empty lines are skipped, as they would otherwise become nameless looks in the list.
  for (const std::string& line : SplitTextLines(block))
    if (!line.empty()) cb_layout->addItem(Q(line));
  cb_layout->setCurrentIndex(0);
}

// A scrollbar replaces endless scrolling and brings its look.
void Tfrm_scrollerProperties::FollowScrollBy() {
  // Position 2 is "Use Scrollbar" in the list the constructor fills.
  const bool scrollbar = cb_scrollby->currentIndex() == 2;
  // The tick is removed and not just greyed out, so it does not come back when the user leaves the
  // scrollbar mode.
  if (scrollbar) chb_infinite->setChecked(false);
  chb_infinite->setEnabled(!scrollbar);
  lb_layout->setVisible(scrollbar);
  cb_layout->setVisible(scrollbar);
}

// The slides share the block's width again when they move behind the
// arrows or back between them.
void Tfrm_scrollerProperties::FitSlideWidth() {
  // Without a positive table width there is nothing to share out, and the width in the edit stays.
  if (tableWidth_ <= 0) return;
  // The current controls are read, not params_, so the arrow position just picked and edited arrow
  // sizes count. Result also reads the old slide width, but it plays no part in the calculation.
  const ScrollerBlockParams now = Result();
  ed_slidewidth->setText(
      QString::number(ScrollerSlideWidth(tableWidth_, now.visibleCount, now.BehindArrows(), now.ArrowsWidth())));
}

// Fills the controls from p. With preset set, the tag attributes are left alone, so the block
// keeps its id. The two slide size edits are not touched either way; the callers set them
// afterwards.
void Tfrm_scrollerProperties::ShowParams(const ScrollerBlockParams& p, bool preset) {
  // Kept as the base Result starts from, so that a field without a control passes through
  // unchanged.
  params_ = p;
  sp_visible->setValue(p.visibleCount);
  SelectScrollerIndex(cb_scrollby, p.scrollBy);
  SelectScrollerIndex(cb_scrollpos, p.scrollPos);
  SelectScrollerIndex(cb_arrowpos, p.arrowPos);
  chb_infinite->setChecked(p.infinite);
  chb_mousewheel->setChecked(p.mouseWheel);
  SelectScrollerIndex(cb_layout, cb_layout->findText(Q(p.scrollbarLayout)));
  // Must follow the setChecked above: if the index did not change, no signal came, and even after
  // a signal the tick has since been set again. This call clears it in scrollbar mode.
  FollowScrollBy();
  // Shifts the zero-based slide past the "Random" entry: 0 selects index 1, which reads "1", and a
  // negative value selects Random.
  SelectScrollerIndex(cb_initialslide, p.initialSlide < 0 ? 0 : p.initialSlide + 1);
  chb_autoplay->setChecked(p.autoplay);
  // The division drops fractions and the spin box then applies its range: 4500 shows as 4, and
  // 1500 becomes 1 and is raised to 2.
  sp_delay->setValue(p.slideDelay / 1000);
  sp_initialdelay->setValue(p.initialDelay / 1000);

  slidePadding->LoadFromCss(p.tab);
  // The five container panels all get the same CSS text, and Result joins their output into one
  // string again. A panel added here needs its GetCss there too.
  contPadding->LoadFromCss(p.cont);
  contBorder->LoadFromCss(p.cont);
  contRadius->LoadFromCss(p.cont);
  contShadow->LoadFromCss(p.cont);
  contBackground->LoadFromCss(p.cont);
  if (!preset) tagsGroup->SetParams(p.tagParams);
  areaPadding->LoadFromCss(p.page);
  areaBackground->LoadFromCss(p.page);
  areaBorder->LoadFromCss(p.page);

  const auto showArrow = [](const ArrowControls& controls, const ScrollerArrow& arrow) {
    controls.image->setText(Q(arrow.image));
    controls.position->setText(Q(arrow.position));
    controls.hoverPosition->setText(Q(arrow.hoverPosition));
    controls.disabledPosition->setText(Q(arrow.disabledPosition));
    controls.width->setText(Q(arrow.width));
    controls.height->setText(Q(arrow.height));
    controls.offset->setText(Q(arrow.offset));
  };
  // The flag is false for the previous arrow and true for the next one; it must match the flag
  // Result passes to ScrollerArrowCss, so that the offset is read for the side it is written for.
  showArrow(prevArrow, ReadScrollerArrow(p.prevnav, p.prevnavHover, p.prevnavDisabled, false));
  showArrow(nextArrow, ReadScrollerArrow(p.nextnav, p.nextnavHover, p.nextnavDisabled, true));

  chb_navbar->setChecked(p.navbar);
  chb_navhide->setChecked(p.navbarHidden);
  chb_numbers->setChecked(p.slideNumbers);
  const ScrollerNavbar bar = ReadScrollerNavbar(p.navbarCss);
  // Anything other than "relative", including an empty position, shows as absolute.
  cb_navposition->setCurrentIndex(bar.position == "relative" ? 0 : 1);
  sp_opacity->setValue(bar.opacity);
  ed_navwidth->setText(Q(bar.width));
  ed_navheight->setText(Q(bar.height));
  ed_navleft->setText(Q(bar.left));
  ed_navtop->setText(Q(bar.top));
  ed_navbottom->setText(Q(bar.bottom));
  ed_navright->setText(Q(bar.right));
  navBackground->LoadFromCss(bar.background);
  const ScrollerButton button = ReadScrollerButton(p.navbarItem, p.navbarItemHover);
  ed_buttonimage->setText(Q(button.image));
  ed_buttonposition->setText(Q(button.position));
  ed_buttonhover->setText(Q(button.hoverPosition));
  ed_buttonwidth->setText(Q(button.width));
  ed_buttonheight->setText(Q(button.height));
  navFont->LoadFromCss(button.font);
}

void Tfrm_scrollerProperties::LoadBlock(const richdoc::Table& table, const std::string& tag) {
  // Comes first because the steps below add to or replace what it shows: the id is checked after
  // the tags are filled, and FitSlideWidth reads the filled controls.
  ShowParams(ScrollerBlockParams::Read(tag), false);
  // The slide height is taken from the first cell of the second row, so that cell must exist. The
  // sign is dropped, so -240 shows as 240 in the digits-only edit.
  if (table.rowCount() > 1 && table.colCount() > 0)
    ed_slideheight->setText(QString::number(std::abs(table.cell(1, 0).bestHeight)));
  if (tagsGroup->TagId->text().isEmpty())
    tagsGroup->TagId->setText("sl" + QString::number(NextSlidebarId ? NextSlidebarId() : 1));
  // Remembered for later changes of the slider area as well. A positive width is shared among the
  // visible slides at once; otherwise the width stored in the block is shown.
  tableWidth_ = table.bestWidth;
  if (tableWidth_ > 0)
    FitSlideWidth();
  else
    ed_slidewidth->setText(Q(params_.slideWidth));
}

void Tfrm_scrollerProperties::LoadPresetText(const std::string& text, bool withSizes) {
  const ScrollerBlockParams preset = ScrollerBlockParams::Read(text);
  ShowParams(preset, true);
  if (!withSizes) return;
  // With sizes requested, a preset without a width gives 200, while one without a height leaves
  // the current height in place.
  ed_slidewidth->setText(preset.slideWidth.empty() ? QString("200") : Q(preset.slideWidth));
  if (!preset.slideHeight.empty()) ed_slideheight->setText(Q(preset.slideHeight));
}

// Reads the controls without changing them, so it can be called at any time after the constructor;
// the preset bar and FitSlideWidth do so while the dialog is open.
ScrollerBlockParams Tfrm_scrollerProperties::Result() const {
  ScrollerBlockParams p = params_;
  p.visibleCount = sp_visible->value();
  // A combo box without a selection reports -1, which is stored as the first entry.
  p.scrollBy = std::max(cb_scrollby->currentIndex(), 0);
  p.scrollPos = std::max(cb_scrollpos->currentIndex(), 0);
  p.arrowPos = std::max(cb_arrowpos->currentIndex(), 0);
  // A disabled box counts as off, in line with FollowScrollBy.
  p.infinite = chb_infinite->isEnabled() && chb_infinite->isChecked();
  p.mouseWheel = chb_mousewheel->isChecked();
  p.autoplay = chb_autoplay->isChecked();
  p.slideDelay = sp_delay->value() * 1000;
  p.initialDelay = sp_initialdelay->value() * 1000;
  p.initialSlide = cb_initialslide->currentIndex() - 1;
  p.slideWidth = S(ed_slidewidth->text());
  p.slideHeight = S(ed_slideheight->text());
  // With no looks in the list the text is empty, and that replaces the name the block came with.
  p.scrollbarLayout = S(cb_layout->currentText());
  p.tagParams = tagsGroup->GetParams();
  p.navbar = chb_navbar->isChecked();
  p.navbarHidden = chb_navhide->isChecked();
  p.slideNumbers = chb_numbers->isChecked();

  // The container's CSS is built anew from the panels, not added to the text that was loaded, so
  // repeated calls do not pile up rules.
  p.cont = contPadding->GetCss() + contBackground->GetCss() + contBorder->GetCss() + contRadius->GetCss() +
           contShadow->GetCss();
  p.page = areaPadding->GetCss() + areaBackground->GetCss() + areaBorder->GetCss();
  p.tab = slidePadding->GetCss();
  // Arrows at the top or bottom keep the container's top padding off the edge.
  const int gap = BlockCellPadding(contPadding->GetCss());
  const auto arrow = [](const ArrowControls& controls) {
    // The values are matched to ScrollerArrow by position. As all of them are strings, swapping
    // two would still compile and put them into the wrong fields.
    return ScrollerArrow{S(controls.image->text()),         S(controls.position->text()),
                         S(controls.hoverPosition->text()), S(controls.disabledPosition->text()),
                         S(controls.width->text()),         S(controls.height->text()),
                         S(controls.offset->text())};
  };
  const ScrollerArrow prev = arrow(prevArrow), next = arrow(nextArrow);
  p.prevnav = ScrollerArrowCss(prev, p.arrowPos, gap, false);
  // The hover and disabled states pass on only their position text; the image, size and offset go
  // into the arrow's normal CSS.
  p.prevnavHover = ScrollerPositionCss(prev.hoverPosition);
  p.prevnavDisabled = ScrollerPositionCss(prev.disabledPosition);
  p.nextnav = ScrollerArrowCss(next, p.arrowPos, gap, true);
  p.nextnavHover = ScrollerPositionCss(next.hoverPosition);
  p.nextnavDisabled = ScrollerPositionCss(next.disabledPosition);

  ScrollerNavbar bar;
  bar.position = S(cb_navposition->currentText());
  bar.background = navBackground->GetCss();
  bar.opacity = sp_opacity->value();
  bar.width = S(ed_navwidth->text());
  bar.height = S(ed_navheight->text());
  bar.left = S(ed_navleft->text());
  bar.top = S(ed_navtop->text());
  bar.bottom = S(ed_navbottom->text());
  bar.right = S(ed_navright->text());
  p.navbarCss = ScrollerNavbarCss(bar);
  // Filled by position as well, with the font CSS last. The hover position goes into the struct
  // and is also written separately as navbarItemHover, the pair ReadScrollerButton takes in
  // ShowParams.
  ScrollerButton button{S(ed_buttonimage->text()), S(ed_buttonposition->text()), S(ed_buttonhover->text()),
                        S(ed_buttonwidth->text()), S(ed_buttonheight->text()),   navFont->GetCss(true)};
  p.navbarItem = ScrollerButtonCss(button);
  p.navbarItemHover = ScrollerPositionCss(button.hoverPosition);
  return p;
}

}  // namespace vlm::props
