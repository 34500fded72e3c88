/*
 * Fills the tabs dialog from a block's tag and table, and turns its controls back into block
 * parameters. LoadBlock parses the tag into params_, ShowKind fits the controls to horizontal or
 * vertical tabs, and ShowParams then spreads the values and CSS over the edits and panels. Edits
 * stay in the controls until Result lays them over a copy of params_, which serves the caller as
 * well as the preset bar. A preset takes the same way back in through LoadPresetText, but without
 * a table. The order matters: the position list must be filled before an index in it can be
 * chosen.
 */
#include "properties/gui/blocks/tabs_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdlib>

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/blocks/tab_editor_look.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/display_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/tags_group.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm::props {
namespace {

// Hands back the same pointer with its own type, so a widget can be created, named and stored in
// its member in one expression.
template <typename W>
W* TabsNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// QSpinBox clamps what it is given to this range, so a loaded duration of 20 with a minimum of 50
// shows as 50, and Result then returns 50.
QSpinBox* TabsSpin(QWidget* owner, const char* name, int low, int high, int step) {
  auto* spin = TabsNamed(new QSpinBox(owner), name);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  return spin;
}

// A best size as the size edits show it: "N%" for a percentage, else "Npx".
QString TabsSizeText(int best) { return best < 0 ? QString::number(-best) + "%" : QString::number(best) + "px"; }

// The "<left_bg>" part of a tab section, taken out of it.
std::string TakeLeftBackground(std::string& css) {
  // The part is cut out with its markers, so "a<left_bg>b</left_bg>c" leaves "ac" for the panels.
  // ShowParams keeps the part and Result appends it again for horizontal tabs.
  const std::string part = ExtractBetweenWithMarkers(css, "<left_bg>", "</left_bg>", true);
  if (!part.empty()) css.erase(css.find(part), part.size());
  return part;
}

// The value of a declaration that stands on its own ("width:" but not "border-width:").
std::string OwnDeclaration(const std::string& css, const std::string& name) {
  // A hit counts at the start of the text or right after ';', a space or the '>' of a marker. In
  // "border-width:1px;width:50px;" the hit at 7 follows '-' and is passed over, and the one at 17
  // follows ';' and is taken. Without a match the result is empty, which leaves the size edit
  // blank.
  for (size_t at = css.find(name); at != std::string::npos; at = css.find(name, at + 1))
    if (at == 0 || css[at - 1] == ';' || css[at - 1] == ' ' || css[at - 1] == '>')
      return ExtractBetween(css.substr(at), name, ";", {}, true);
  return {};
}

// An empty value gives no declaration at all instead of "height:;". With the value "50px" and the
// name "height" the result is "height:50px;".
std::string TabsSizeCss(const char* name, const QLineEdit* edit) {
  const std::string value = AddPxUnit(S(edit->text().trimmed()));
  return value.empty() ? "" : std::string(name) + ":" + value + ";";
}

}  // namespace

// Builds the widgets first and connects them last. BuildPreviewSide is called once the pages
// stand, and the OK and Cancel buttons are connected straight to accept and reject, so closing the
// dialog writes nothing back by itself.
Tfrm_tabsProperties::Tfrm_tabsProperties(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tfrm_tabsProperties");
  setWindowTitle("Tabs Properties");
  auto* row = new QHBoxLayout(panelMain);
  row->setContentsMargins(0, 0, 0, 0);
  auto* settingsSide = new QWidget(panelMain);
  auto* column = new QVBoxLayout(settingsSide);
  column->setContentsMargins(0, 0, 0, 0);
  row->addWidget(settingsSide);
  // Both callbacks reach controls that are created further down, so the bar must not call them
  // before this constructor has finished. The border width 0 passed to Result matters for vertical
  // tabs alone, where it enters quirkswidth.
  presets = TabsNamed(new PresetBar(
                          "tabs.ini", [this] { return Result(0).PresetText(); },
                          [this](const std::string& text) { LoadPresetText(text); }, panelMain),
                      "presets");
  column->addWidget(presets);
  tagsGroup = TabsNamed(new TtagsGroup(panelMain), "tagsGroup");
  column->addWidget(tagsGroup);

  auto* top = new QHBoxLayout;
  auto* size = new QGroupBox("SIZE", panelMain);
  auto* sizeForm = new QFormLayout(size);
  ed_width = TabsNamed(new QLineEdit(size), "ed_width");
  ed_height = TabsNamed(new QLineEdit(size), "ed_height");
  ed_pageheight = TabsNamed(new QLineEdit(size), "ed_pageheight");
  chb_auto = TabsNamed(new QCheckBox("Auto", size), "chb_auto");
  ed_tabwidth = TabsNamed(new QLineEdit(size), "ed_tabwidth");
  ed_tabheight = TabsNamed(new QLineEdit(size), "ed_tabheight");
  // Stays empty here because its entries depend on the kind of tabs; ShowKind fills it.
  cb_position = TabsNamed(new QComboBox(size), "cb_position");
  sizeForm->addRow("Width", ed_width);
  sizeForm->addRow("Height", ed_height);
  sizeForm->addRow("Page Height", ed_pageheight);
  sizeForm->addRow(chb_auto);
  sizeForm->addRow("Tab Width", ed_tabwidth);
  sizeForm->addRow("Tab Height", ed_tabheight);
  sizeForm->addRow("Position", cb_position);
  top->addWidget(size);

  auto* animation = new QGroupBox("ANIMATION", panelMain);
  auto* animationForm = new QFormLayout(animation);
  chb_enable = TabsNamed(new QCheckBox("Enable", animation), "chb_enable");
  chb_autoplay = TabsNamed(new QCheckBox("Autoplay", animation), "chb_autoplay");
  ed_params = TabsNamed(new QLineEdit(animation), "ed_params");
  sp_duration = TabsSpin(animation, "sp_duration", 50, 10000, 250);
  sp_delay = TabsSpin(animation, "sp_delay", 200, 10000, 500);
  cb_stopon = TabsNamed(new QComboBox(animation), "cb_stopon");
  // ShowParams relies on this order: "click" is index 0 and "mouseover" is index 1.
  cb_stopon->addItems({"click", "mouseover"});
  animationForm->addRow(chb_enable);
  animationForm->addRow(chb_autoplay);
  animationForm->addRow("Parameters", ed_params);
  animationForm->addRow("Duration (ms)", sp_duration);
  animationForm->addRow("Delay (ms)", sp_delay);
  animationForm->addRow("Stop Animation On", cb_stopon);
  top->addWidget(animation);
  column->addLayout(top);

  pages = TabsNamed(new QTabWidget(panelMain), "pages");
  // PanelPage points this at the stack of the page it has just made, so the Add calls below go to
  // the latest page. Moving an Add past the next PanelPage call would put its panel on the wrong
  // tab.
  PanelStack* stack = nullptr;
  pages->addTab(PanelPage(stack, "containerPanels"), "CONTAINER");
  contPadding = stack->Add(TabsNamed(new TpaddingGroup, "contPadding"));
  contShadow = stack->Add(TabsNamed(new TBoxShadowGroup, "contShadow"));
  contRadius = stack->Add(TabsNamed(new TBorderRadiusGroup, "contRadius"));
  contBackground = stack->Add(TabsNamed(new TBackgroundGroup, "contBackground"));
  contBorder = stack->Add(TabsNamed(new TBorderGroup, "contBorder"));
  contDisplay = stack->Add(TabsNamed(new TAdditionalGroup, "contDisplay"));

  QWidget* stripPage = PanelPage(stack, "tabsPanels");
  auto* stripSize = new QFormLayout;
  ed_stripwidth = TabsNamed(new QLineEdit(stripPage), "ed_stripwidth");
  ed_stripheight = TabsNamed(new QLineEdit(stripPage), "ed_stripheight");
  stripSize->addRow("Width", ed_stripwidth);
  stripSize->addRow("Height", ed_stripheight);
  // PanelPage has already put the stack into the page's layout, so index 0 places the size fields
  // above the panels. The cast holds as long as PanelPage gives its page a QVBoxLayout.
  static_cast<QVBoxLayout*>(stripPage->layout())->insertLayout(0, stripSize);
  pages->addTab(stripPage, "TABS");
  stripMargin = stack->Add(TabsNamed(new TMarginGroup, "stripMargin"));
  stripPadding = stack->Add(TabsNamed(new TpaddingGroup, "stripPadding"));
  stripBackground = stack->Add(TabsNamed(new TBackgroundGroup, "stripBackground"));
  stripBorder = stack->Add(TabsNamed(new TBorderGroup, "stripBorder"));
  stripRadius = stack->Add(TabsNamed(new TBorderRadiusGroup, "stripRadius"));
  stripShadow = stack->Add(TabsNamed(new TBoxShadowGroup, "stripShadow"));

  pages->addTab(PanelPage(stack, "tabPanels"), "TAB");
  tabPadding = stack->Add(TabsNamed(new TpaddingGroup, "tabPadding"));
  tabMargin = stack->Add(TabsNamed(new TMarginGroup, "tabMargin"));
  tabBackground = stack->Add(TabsNamed(new TBackgroundGroup, "tabBackground"));
  tabBorder = stack->Add(TabsNamed(new TBorderGroup, "tabBorder"));
  tabRadius = stack->Add(TabsNamed(new TBorderRadiusGroup, "tabRadius"));
  tabFont = stack->Add(TabsNamed(new TFontGroup, "tabFont"));

  pages->addTab(PanelPage(stack, "activeTabPanels"), "ACTIVE TAB");
  activePadding = stack->Add(TabsNamed(new TpaddingGroup, "activePadding"));
  activeBackground = stack->Add(TabsNamed(new TBackgroundGroup, "activeBackground"));
  activeBorder = stack->Add(TabsNamed(new TBorderGroup, "activeBorder"));
  activeFont = stack->Add(TabsNamed(new TFontGroup, "activeFont"));

  pages->addTab(PanelPage(stack, "pagePanels"), "PAGE");
  pagePadding = stack->Add(TabsNamed(new TpaddingGroup, "pagePadding"));
  pagePadding->setTitle("PAGE AREA PADDING");
  pageBackground = stack->Add(TabsNamed(new TBackgroundGroup, "pageBackground"));
  pageBackground->setTitle("PAGE BACKGROUND");
  pageBorder = stack->Add(TabsNamed(new TBorderGroup, "pageBorder"));
  pageBorder->setTitle("PAGE AREA BORDER");
  pageRadius = stack->Add(TabsNamed(new TBorderRadiusGroup, "pageRadius"));
  pageDisplay = stack->Add(TabsNamed(new TAdditionalGroup, "pageDisplay"));
  column->addWidget(pages, 1);
  row->addWidget(BuildPreviewSide(), 1);

  // Measured in the dialog's font, so the window grows with larger text: at 7 pixels per average
  // character, 170 characters make 1190 pixels.
  resize(fontMetrics().averageCharWidth() * 170, fontMetrics().height() * 44);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The signals clicked, activated and editingFinished come from the user's actions, not from
  // setChecked, setCurrentIndex or setText. Filling the form in ShowParams therefore does not
  // redraw the preview once per control, and LoadPresetText asks for one refresh at its end.
  for (QCheckBox* check : {chb_enable, chb_autoplay})
    connect(check, &QCheckBox::clicked, this, &Tfrm_tabsProperties::RefreshPreview);
  connect(cb_position, &QComboBox::activated, this, &Tfrm_tabsProperties::RefreshPreview);
  for (QLineEdit* edit : {ed_width, ed_height, ed_pageheight, ed_tabwidth, ed_tabheight, ed_stripwidth, ed_stripheight})
    connect(edit, &QLineEdit::editingFinished, this, &Tfrm_tabsProperties::RefreshPreview);
}

// Makes a tab page holding one panel stack and returns that stack through the reference. The page
// has no parent yet; the caller's addTab hands it to the tab widget, which then owns it together
// with the stack.
QWidget* Tfrm_tabsProperties::PanelPage(PanelStack*& stack, const char* name) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  stack = TabsNamed(new PanelStack(page), name);
  ExtImagesBackgroundHooks(*stack, "extimages/", "tabsbg.png");
  // Leaving a panel's edit, or a screen colour pick ending in it, shows the change.
  stack->SetPreview([this](TSettingsGroup&) { RefreshPreview(); });
  column->addWidget(stack, 1);
  return page;
}

// Reaches the tags panel alone and reloads nothing that is already shown.
void Tfrm_tabsProperties::SetEncoding(int charset, bool utf8) {
  tagsGroup->Charset = charset;
  tagsGroup->Utf8 = utf8;
}

// Controls that only one kind of tabs has.
void Tfrm_tabsProperties::ShowKind() {
  // The entries are cleared first so that a second load does not pile them up. What is saved is
  // the index, not the text, so its meaning depends on the kind: 1 is "left" for vertical tabs and
  // "bottom" for horizontal ones. Reordering the entries would change the meaning of stored
  // blocks.
  const bool vertical = params_.vertical;
  cb_position->clear();
  if (vertical)
    cb_position->addItems({"right", "left"});
  else
    cb_position->addItems({"top", "bottom", "top right", "bottom right"});
  // The list type is spelled out because the members point to different widget classes, from which
  // a common type would not be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{ed_pageheight, chb_auto, chb_enable, ed_stripwidth, tabFont,
                                                    activeFont, stripMargin, stripPadding})
    w->setVisible(!vertical);
  ed_height->setVisible(vertical);
}

// Keeps the table's address without owning it, so the table must outlive the dialog's use of it.
// The kind is decided by finding "type=vtab" anywhere in the tag, and has to be known before Read,
// ShowKind and ShowParams run.
void Tfrm_tabsProperties::LoadBlock(const richdoc::Table& table, const std::string& tag) {
  table_ = &table;
  params_ = TabBlockParams::Read(tag, tag.find("type=vtab") != std::string::npos);
  if (params_.vertical) presets->SetPresetFile("vtabs.ini");
  ShowKind();
  ShowParams(&table);
}

// The tag attributes are taken from their panel first, so that WithPreset starts from what the
// user has typed and not from what was last loaded. The null table keeps ShowParams away from the
// width, height and page height edits.
void Tfrm_tabsProperties::LoadPresetText(const std::string& text) {
  params_.tagParams = tagsGroup->GetParams();
  params_ = params_.WithPreset(text);
  ShowParams(nullptr);
  RefreshPreview();
}

// A preset (no table) leaves the sizes the block's table gives alone.
void Tfrm_tabsProperties::ShowParams(const richdoc::Table* table) {
  const TabBlockParams& p = params_;
  tagsGroup->SetParams(p.tagParams);
  chb_enable->setChecked(p.animated);
  chb_autoplay->setChecked(p.autoplay);
  ed_params->setText(Q(p.scriptParams));
  sp_duration->setValue(p.duration);
  sp_delay->setValue(p.delay);
  // A stop event that is not in the list gives -1 from findText and falls back to index 0,
  // "click", as does "click" itself; "mouseover" gives 1.
  cb_stopon->setCurrentIndex(cb_stopon->findText(Q(p.stopOn)) > 0 ? 1 : 0);
  contRadius->LoadFromCss(p.cont);
  contPadding->LoadFromCss(p.cont);
  contShadow->LoadFromCss(p.cont);
  contBorder->LoadFromCss(p.cont);
  contBackground->LoadFromCss(p.cont);
  contDisplay->LoadFromCss(p.cont);
  ed_tabheight->setText(Q(p.tabheight));
  ed_tabwidth->setText(Q(p.tabwidth));
  // An unknown or empty overflow can give -1, which leaves nothing selected. Result writes the
  // text for indexes above 0 and an empty string otherwise.
  if (p.vertical) contDisplay->overflow->setCurrentIndex(contDisplay->overflow->findText(Q(p.contoverflow)));
  if (table) {
    // The table stores percentages as negative numbers: a best width of -80 shows as "80%" and 600
    // as "600px".
    ed_width->setText(TabsSizeText(table->bestWidth));
    if (p.vertical) {
      ed_height->setText(Q(p.contheight));
      // In vertical tabs this replaces the width just taken from the parameters with that of the
      // second cell in the first row. The column check keeps a one-column table from being read
      // past its end, and abs drops the sign that marks a percentage.
      if (table->rowCount() > 0 && table->colCount() > 1)
        ed_tabwidth->setText(QString::number(std::abs(table->cell(0, 1).bestWidth)));
    } else {
      // The page height is read from the first cell of the second row. A missing row or a height
      // of 0 leaves the edit blank rather than showing "0".
      const int pageHeight = table->rowCount() > 1 ? std::abs(table->cell(1, 0).bestHeight) : 0;
      ed_pageheight->setText(pageHeight == 0 ? QString() : QString::number(pageHeight));
      chb_auto->setChecked(p.autoHeight);
    }
  }
  // Set after contDisplay has loaded the container CSS, so the stored bidi value decides the
  // direction shown.
  contDisplay->direction->setCurrentIndex(p.bidi);
  // A position past the end of the list falls back to the first entry: 3 is "bottom right" for
  // horizontal tabs, but vertical tabs have two entries, so it becomes 0.
  cb_position->setCurrentIndex(p.tabspos < cb_position->count() ? p.tabspos : 0);

  // Works on copies, because TakeLeftBackground erases from its argument and params_ must keep the
  // full text.
  std::string tab = p.tab, active = p.acttab;
  tabLeft_ = TakeLeftBackground(tab);
  activeLeft_ = TakeLeftBackground(active);
  tabPadding->LoadFromCss(tab);
  tabMargin->LoadFromCss(tab);
  tabBorder->LoadFromCss(tab);
  tabRadius->LoadFromCss(tab);
  tabBackground->LoadFromCss(tab);
  tabFont->LoadFromCss(tab);
  pageDisplay->LoadFromCss(p.page);
  pagePadding->LoadFromCss(p.page);
  pageBackground->LoadFromCss(p.page);
  pageRadius->LoadFromCss(p.page);
  pageBorder->LoadFromCss(p.page);
  stripBackground->LoadFromCss(p.strip);
  stripBorder->LoadFromCss(p.strip);
  stripShadow->LoadFromCss(p.strip);
  stripRadius->LoadFromCss(p.strip);
  stripMargin->LoadFromCss(p.strip);
  stripPadding->LoadFromCss(p.strip);
  // A plain search would also stop at "border-width:" or "line-height:", so the sizes are looked
  // up as declarations of their own.
  ed_stripwidth->setText(Q(OwnDeclaration(p.strip, "width:")));
  ed_stripheight->setText(Q(OwnDeclaration(p.strip, "height:")));
  activePadding->LoadFromCss(active);
  activeBorder->LoadFromCss(active);
  activeBackground->LoadFromCss(active);
  activeFont->LoadFromCss(active);
}

// Starts from a copy of params_, so values without a control here, such as the kind of tabs, pass
// through unchanged. params_ itself is not updated, which lets the preset bar ask for a result
// without committing the edits.
TabBlockParams Tfrm_tabsProperties::Result(int tableBorderWidth) const {
  TabBlockParams p = params_;
  p.tagParams = tagsGroup->GetParams();
  p.animated = chb_enable->isChecked();
  p.autoplay = chb_autoplay->isChecked();
  p.scriptParams = S(ed_params->text());
  p.duration = sp_duration->value();
  p.delay = sp_delay->value();
  p.stopOn = S(cb_stopon->currentText());
  // A combo box without a selection reports -1, which is stored as 0, the first entry.
  p.tabspos = std::max(cb_position->currentIndex(), 0);
  p.bidi = std::max(contDisplay->direction->currentIndex(), 0);
  p.tabheight = S(ed_tabheight->text());
  if (p.vertical) {
    p.contheight = S(ed_height->text());
    p.contwidth = S(ed_width->text());
    p.contoverflow = contDisplay->overflow->currentIndex() > 0 ? S(contDisplay->overflow->currentText()) : "";
    // The allowance for vertical tabs is worked out from the container's padding as it is now in
    // the panel, together with the table's border width.
    p.quirkswidth = TabQuirksWidth(contPadding->GetCss(), tableBorderWidth);
  } else {
    p.autoHeight = chb_auto->isChecked();
    p.tabwidth = S(ed_tabwidth->text());
  }
  p.cont = contPadding->GetCss() + contShadow->GetCss() + contRadius->GetCss() + contBackground->GetCss() +
           contBorder->GetCss() + contDisplay->GetCss();
  // The left background goes back at the end for horizontal tabs and is left out for vertical
  // ones. The panels never saw it, so leaving out this term would lose it from a horizontal block.
  p.tab = tabPadding->GetCss() + tabMargin->GetCss() + tabBackground->GetCss() + tabBorder->GetCss() +
          tabRadius->GetCss() + tabFont->GetCss(true) + (p.vertical ? "" : tabLeft_);
  p.acttab = activePadding->GetCss() + activeBackground->GetCss() + activeBorder->GetCss() + activeFont->GetCss(true) +
             (p.vertical ? "" : activeLeft_);
  const std::string pagePad = pagePadding->GetCss();
  // Vertical tabs carry the page padding between markers, so "padding:5px;" becomes
  // "<padding>padding:5px;</padding>", while horizontal tabs have it as plain CSS.
  p.page = (p.vertical ? "<padding>" + pagePad + "</padding>" : pagePad) + pageBackground->GetCss() +
           pageBorder->GetCss() + pageRadius->GetCss() + pageDisplay->GetCss();
  if (p.vertical) {
    // Margin, padding and width are left out to match ShowKind, which hides those controls for
    // vertical tabs.
    p.strip = stripBackground->GetCss() + stripBorder->GetCss() + stripShadow->GetCss() + stripRadius->GetCss() +
              TabsSizeCss("height", ed_stripheight);
  } else {
    p.strip = stripMargin->GetCss() + stripPadding->GetCss() + stripBackground->GetCss() + stripBorder->GetCss() +
              stripRadius->GetCss() + stripShadow->GetCss() + TabsSizeCss("width", ed_stripwidth) +
              TabsSizeCss("height", ed_stripheight);
  }
  return p;
}

// Gives the raw text, unit included: an untouched edit can return "600px" or "80%", so the caller
// has to read the unit itself.
std::string Tfrm_tabsProperties::BlockWidth() const { return S(ed_width->text()); }
std::string Tfrm_tabsProperties::PageHeight() const { return S(ed_pageheight->text()); }

}  // namespace vlm::props
