/*
 * Edits the four sections of a horizontal accordion block with one shared set of panels. The block
 * lives in params_ as text; LoadSection shows one section of it in the controls and SaveSection
 * writes the controls back. shown_ names the section the controls hold, so it must be saved before
 * another is loaded. LoadBlock starts the editing, and Result saves the shown section and returns
 * the text.
 */
#include "properties/gui/blocks/accordion_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QVBoxLayout>
#include <cstdlib>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/blocks/accordion_block_params.h"
#include "properties/core/blocks/ul_block_params.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/presets/preset_bar.h"
#include "properties/gui/preview_frame/background_sources.h"

namespace vlm::props {
namespace {

// Returns the widget with its own type, so creating, naming and storing it fit in one expression.
template <typename W>
W* AccordionNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

Tfrm_HUlProperties::Tfrm_HUlProperties(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tfrm_HUlProperties");
  setWindowTitle("Horizontal Accordion");
  auto* column = new QVBoxLayout(panelMain);
  // The bar gets two callbacks: reading goes through Result, so edits not yet saved are included,
  // and a chosen preset goes through LoadPresetText.
  presets = AccordionNamed(new PresetBar(
                               "accordeon.ini", [this] { return Result(); },
                               [this](const std::string& text) { LoadPresetText(text); }, panelMain),
                           "presets");
  column->addWidget(presets);
  sections = AccordionNamed(new QTabBar(panelMain), "sections");
  // The captions are in display order, which differs from the section numbers; SectionOfPage must
  // be changed along with them.
  for (const char* caption : {"CONTAINER", "TABS", "ACTIVE TAB", "SLIDES"}) sections->addTab(caption);
  column->addWidget(sections);

  auto* top = new QHBoxLayout;
  sizeBox = AccordionNamed(new QGroupBox("SIZE", panelMain), "sizeBox");
  auto* sizeForm = new QFormLayout(sizeBox);
  cb_overflow = AccordionNamed(new QComboBox(sizeBox), "cb_overflow");
  cb_overflow->addItems({"visible", "hidden", "scroll", "auto"});
  ed_width = AccordionNamed(new QLineEdit(sizeBox), "ed_width");
  ed_height = AccordionNamed(new QLineEdit(sizeBox), "ed_height");
  sizeForm->addRow("Overflow", cb_overflow);
  sizeForm->addRow("Width", ed_width);
  sizeForm->addRow("Height", ed_height);
  top->addWidget(sizeBox, 0, Qt::AlignTop);

  settingsBox = AccordionNamed(new QGroupBox("SETTINGS", panelMain), "settingsBox");
  auto* settingsForm = new QFormLayout(settingsBox);
  ed_id = AccordionNamed(new QLineEdit(settingsBox), "ed_id");
  // Letters, digits and "_" keep the id usable as a selector.
  ed_id->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9_]*"), ed_id));
  ed_title = AccordionNamed(new QLineEdit(settingsBox), "ed_title");
  cb_initialslide = AccordionNamed(new QComboBox(settingsBox), "cb_initialslide");
  chb_onhover = AccordionNamed(new QCheckBox("Open Tab On Hover", settingsBox), "chb_onhover");
  chb_autostart = AccordionNamed(new QCheckBox("Auto Start", settingsBox), "chb_autostart");
  settingsForm->addRow("ID", ed_id);
  settingsForm->addRow("Title", ed_title);
  settingsForm->addRow("Initial Slide", cb_initialslide);
  settingsForm->addRow(chb_onhover);
  settingsForm->addRow(chb_autostart);
  top->addWidget(settingsBox, 1);
  column->addLayout(top);

  panels = AccordionNamed(new PanelStack(panelMain), "panels");
  // The panels serve every section, so their contents are exchanged on each tab change.
  paddingGroup = panels->Add(AccordionNamed(new TpaddingGroup, "paddingGroup"));
  marginGroup = panels->Add(AccordionNamed(new TMarginGroup, "marginGroup"));
  borderGroup = panels->Add(AccordionNamed(new TBorderGroup, "borderGroup"));
  backgroundGroup = panels->Add(AccordionNamed(new TBackgroundGroup, "backgroundGroup"));
  radiusGroup = panels->Add(AccordionNamed(new TBorderRadiusGroup, "radiusGroup"));
  column->addWidget(panels, 1);
  // The section CSS is written into the page's folder, one level below web/.
  panels->SetBackgroundHooks(
      [this](TBackgroundGroup& panel) {
        ChoosePanelBackgroundPicture(panel, projectFolder_, {"web/extimages/"}, "../extimages/");
      },
      [this](TBackgroundGroup& panel) {
        // The generated picture's path is turned to suit the section CSS: "extimages/ulbg.png"
        // becomes "../extimages/ulbg.png".
        RunPanelBackgroundGenerator(panel, projectFolder_, "patterns", false, "ulbg.png", [](const std::string& image) {
          return ReplaceFirst(image, "extimages/", "../extimages/");
        });
      });
  resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 44);

  // Connected after the tabs and panels exist, because adding the first tab already changes the
  // current index. Inside, shown_ still names the section being left; LoadSection moves it on, so
  // saving has to come first.
  connect(sections, &QTabBar::currentChanged, this, [this](int page) {
    SaveSection(shown_);
    LoadSection(SectionOfPage(page), false);
  });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Maps a tab page to its section number: page 2 (ACTIVE TAB) is section 3 and page 3 (SLIDES) is
// section 2. An index outside the tabs, such as -1 for no tab, falls back to the container.
int Tfrm_HUlProperties::SectionOfPage(int page) {
  static constexpr int kSections[] = {0, 1, 3, 2};
  return page >= 0 && page < 4 ? kSections[page] : 0;
}

// The background callbacks read the folder when they run, so it may be set after construction, but
// before a picture is chosen.
void Tfrm_HUlProperties::SetProject(const std::string& projectFolder) { projectFolder_ = projectFolder; }

void Tfrm_HUlProperties::LoadBlock(const richdoc::Table& table, const std::string& params) {
  // The table's size in the editor is the master.
  const int width = std::abs(table.bestWidth);
  // The height comes from the first cell of the second row and is 0 when the table has no such
  // cell. SaveSection uses it again for an empty height box.
  cellHeight_ = table.rowCount() > 1 && table.colCount() > 0 ? std::abs(table.cell(1, 0).bestHeight) : 0;
  params_ = FollowAccordionTableSize(params, width, cellHeight_);
  cb_initialslide->clear();
  // Two table columns make one tab, so six columns offer the slides 1 to 3; at least one slide is
  // offered.
  const int tabs = table.colCount() / 2;
  for (int tab = 1; tab <= std::max(tabs, 1); ++tab) cb_initialslide->addItem(QString::number(tab));
  // No control shows this flag, so it is kept here and written back by SaveSection.
  settingsShown_ = ReadAccordionSection(params_, 0).settingsShown;
  // Without the blocker, moving to page 0 would run the tab handler, which would save the
  // controls' old contents over the parameters just read. The section is therefore loaded by hand
  // below.
  const QSignalBlocker quiet(sections);
  sections->setCurrentIndex(0);
  LoadSection(0, false);
}

// `preset` tells that the text came from a preset; then the id and title boxes keep what they
// hold, as these belong to the block and not to its style.
void Tfrm_HUlProperties::LoadSection(int n, bool preset) {
  shown_ = n;
  const AccordionSection s = ReadAccordionSection(params_, n);
  backgroundGroup->ResetAlpha();
  backgroundGroup->LoadFromCss(s.background);
  const bool container = n == 0;
  sizeBox->setVisible(container);
  settingsBox->setVisible(container);
  // Filled even while the size box is hidden, because SaveSection reads width, height and overflow
  // for every section.
  ed_width->setText(Q(s.width));
  ed_height->setText(Q(s.height));
  if (container) {
    // Slides count from 1 and the list from 0. A stored slide 5 in a list of three selects the
    // last one. The inner max keeps the upper bound from falling below 0 on an empty list, which
    // std::clamp does not allow.
    cb_initialslide->setCurrentIndex(std::clamp(s.initialSlide - 1, 0, std::max(cb_initialslide->count() - 1, 0)));
    chb_onhover->setChecked(s.onHover);
    chb_autostart->setChecked(s.autoStart);
  }
  paddingGroup->LoadFromCss(s.padding);
  marginGroup->LoadFromCss(s.margin);
  radiusGroup->LoadFromCss(s.radius);
  borderGroup->LoadFromCss(s.border);
  // findText gives -1 for an unknown value, which then selects "visible".
  cb_overflow->setCurrentIndex(std::max(cb_overflow->findText(Q(s.overflow)), 0));
  if (container && !preset) {
    ed_id->setText(Q(s.id));
    ed_title->setText(Q(s.title));
  }
}

// Builds the section anew from the controls, so the controls must hold section n when this is
// called.
void Tfrm_HUlProperties::SaveSection(int n) {
  AccordionSection s;
  s.background = backgroundGroup->GetCss();
  s.border = borderGroup->GetCss();
  s.padding = paddingGroup->GetCss();
  s.margin = marginGroup->GetCss();
  s.radius = radiusGroup->GetCss();
  s.overflow = S(cb_overflow->currentText());
  s.width = S(ed_width->text());
  // An empty height box stands for the table's cell height taken in LoadBlock.
  s.height = ed_height->text().isEmpty() ? std::to_string(cellHeight_) : S(ed_height->text());
  s.settingsShown = settingsShown_;
  if (n == 0) {
    // The container needs an id. A new one, "csstab_1" when NextListId is not set, is also put
    // into the box, so the next save finds it and does not ask for another number.
    if (ed_id->text().isEmpty()) ed_id->setText("csstab_" + QString::number(NextListId ? NextListId() : 1));
    s.id = S(ed_id->text());
    s.title = S(ed_title->text());
    s.initialSlide = cb_initialslide->currentIndex() + 1;
    s.onHover = chb_onhover->isChecked();
    s.autoStart = chb_autostart->isChecked();
  }
  // The section's text is put back under its own number n, the one LoadSection reads it by.
  params_ = SetUlSection(params_, n, BuildAccordionSection(s, n));
}

void Tfrm_HUlProperties::LoadPresetText(const std::string& text) {
  // A preset holding only sections must not turn the block into a plain table.
  params_ = text.rfind("type=hul", 0) == 0 ? text : "type=hul&" + text;
  // The shown section is loaded without saving first, so the controls' former values do not
  // overwrite the preset.
  LoadSection(shown_, true);
}

// Not a plain getter: it saves the shown section and may thereby assign an id. The other sections
// were saved when their tabs were left.
std::string Tfrm_HUlProperties::Result() {
  SaveSection(shown_);
  return params_;
}

}  // namespace vlm::props
