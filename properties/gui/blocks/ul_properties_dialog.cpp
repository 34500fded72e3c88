/*
 * Edits a vertical list whose container and four row sections all live in one parameter text,
 * params_. A single set of controls shows one section at a time, and shown_ says which.
 * LoadSection fills the controls from that section and StoreSection writes them back, so a section
 * must be stored before another is loaded. Result stores the shown section before it returns the
 * text, and FollowSection enables or hides what the shown section can use.
 */
#include "properties/gui/blocks/ul_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <cstdlib>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/text/qt_strings.h"
#include "properties/core/blocks/ul_block_params.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "foundation/core/text/search/text_replace.h"
#include "site/core/settings/web_ini.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm::props {
namespace {

// Returns the widget with its own type so that creation, naming and assignment fit in one
// expression.
template <typename W>
W* UlNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The first item is selected as soon as the items are added, so their order also sets the starting
// choice.
QComboBox* UlCombo(QWidget* owner, const char* name, const QStringList& items) {
  auto* combo = UlNamed(new QComboBox(owner), name);
  combo->addItems(items);
  return combo;
}

// A text that is not in the list clears the selection, and StoreSection then reads an empty string
// from the combo box.
void SelectUlText(QComboBox* combo, const std::string& text) { combo->setCurrentIndex(combo->findText(Q(text))); }

// Older texts wrote "100" where nothing was set.
QString UlSizeText(const std::string& section, const char* key, bool current) {
  // Without a true "upd" flag in the section, "100" shows as blank while "50" shows as it is. With
  // the flag set, "100" is a real value and stays.
  const std::string value = UlSectionValue(section, key);
  return !current && value == "100" ? QString() : Q(value);
}

}  // namespace

Tfrm_UlProperties::Tfrm_UlProperties(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tfrm_UlProperties");
  setWindowTitle("Vertical List Properties");
  auto* row = new QHBoxLayout(panelMain);
  row->setContentsMargins(0, 0, 0, 0);
  auto* settingsSide = new QVBoxLayout;
  row->addLayout(settingsSide);
  presets = UlNamed(
      new PresetBar(
          "ul.ini", [this] { return Result(); }, [this](const std::string& text) { LoadPresetText(text); }, panelMain),
      "presets");
  settingsSide->addWidget(presets);
  // Holds everything below the preset bar in one widget, so the settings button can hide it all at
  // once while the presets stay in view.
  pages = UlNamed(new QWidget(panelMain), "pages");
  auto* column = new QVBoxLayout(pages);
  column->setContentsMargins(0, 0, 0, 0);
  settingsSide->addWidget(pages, 1);
  sections = UlNamed(new QTabBar(panelMain), "sections");
  // A tab's index is the section number used throughout: 0 is the container and 1 to 4 are the row
  // sections. The tabs are added before currentChanged is connected, because the first one already
  // emits it and the handler needs panels that do not exist yet.
  for (const char* caption : {"CONTAINER", "SECTION I", "II", "III", "IV"}) sections->addTab(caption);
  column->addWidget(sections);
  auto* form = new QFormLayout;
  ed_width = UlNamed(new QLineEdit(panelMain), "ed_width");
  ed_height = UlNamed(new QLineEdit(panelMain), "ed_height");
  ed_lineheight = UlNamed(new QLineEdit(panelMain), "ed_lineheight");
  cb_display = UlCombo(panelMain, "cb_display", {"default", "none", "block", "inline", "inline-block", "list-item"});
  cb_overflow = UlCombo(panelMain, "cb_overflow", {"visible", "hidden", "scroll", "auto"});
  cb_float = UlCombo(panelMain, "cb_float", {"none", "left", "right"});
  chb_accordion = UlNamed(new QCheckBox("Accordion Effect", panelMain), "chb_accordion");
  cb_openrow = UlNamed(new QComboBox(panelMain), "cb_openrow");
  // This entry takes index 0, so each later index equals its row number and can be stored
  // directly: index 3 is row 3.
  cb_openrow->addItem("All Closed ");
  for (int row = 1; row <= 15; ++row) cb_openrow->addItem(QString::number(row));
  ed_id = UlNamed(new QLineEdit(panelMain), "ed_id");
  ed_title = UlNamed(new QLineEdit(panelMain), "ed_title");
  chb_idforli = UlNamed(new QCheckBox("Add ID's for rows", panelMain), "chb_idforli");
  // The index is what the section stores as "applyto", and FollowSection tests for index 4, "Odd".
  // A new entry would have to go at the end to keep stored lists valid.
  cb_applyto =
      UlCombo(panelMain, "cb_applyto", {"None", "All", "First Row Only", "Even", "Odd", "Last Row Only", "Other"});
  form->addRow("Width", ed_width);
  form->addRow("Height", ed_height);
  form->addRow("Line-Height", ed_lineheight);
  form->addRow("Display", cb_display);
  form->addRow("Overflow", cb_overflow);
  form->addRow("Alignment(Float)", cb_float);
  form->addRow(chb_accordion);
  form->addRow("Open Row", cb_openrow);
  form->addRow("ID", ed_id);
  form->addRow("Title", ed_title);
  form->addRow(chb_idforli);
  form->addRow("APPLY TO ROWS", cb_applyto);
  column->addLayout(form);
  panels = UlNamed(new PanelStack(panelMain), "panels");
  backgroundGroup = panels->Add(UlNamed(new TBackgroundGroup, "backgroundGroup"));
  activeGroup = panels->Add(UlNamed(new TBackgroundGroup, "activeGroup"));
  activeGroup->setTitle("BACKGROUND ACTIVE");
  // The pictures lie in web/extimages/ and the list's page in web/documents/, hence the
  // "../extimages/" addresses. Both hooks do nothing while there are no site settings.
  panels->SetBackgroundHooks(
      [](TBackgroundGroup& panel) {
        if (const TWebIni* settings = WebIni())
          ChoosePanelBackgroundPicture(panel, settings->ProjectFolder(), {"web/extimages/"}, "../extimages/");
      },
      [this](TBackgroundGroup& panel) {
        // The active background gets a file name of its own, so making one picture does not
        // replace the other. The returned address is changed from "extimages/a.png" to
        // "../extimages/a.png".
        if (const TWebIni* settings = WebIni())
          RunPanelBackgroundGenerator(
              panel, settings->ProjectFolder(), "patterns", false, &panel == activeGroup ? "ulbga.png" : "ulbg.png",
              [](const std::string& image) { return ReplaceFirst(image, "extimages/", "../extimages/"); });
      });
  borderGroup = panels->Add(UlNamed(new TBorderGroup, "borderGroup"));
  paddingGroup = panels->Add(UlNamed(new TpaddingGroup, "paddingGroup"));
  marginGroup = panels->Add(UlNamed(new TMarginGroup, "marginGroup"));
  radiusGroup = panels->Add(UlNamed(new TBorderRadiusGroup, "radiusGroup"));
  radiusGroup->setTitle("BORDER RADIUS (not supported by IE < 9)");
  column->addWidget(panels, 1);
  // Sets btn_settings, btn_refresh and chrome, so it has to run before anything refreshes the
  // preview.
  row->addWidget(BuildPreviewSide(), 1);
  resize(fontMetrics().averageCharWidth() * 160, fontMetrics().height() * 44);

  // shown_ still names the section being left when this runs. Storing must come first, since
  // LoadSection overwrites both the controls and shown_; the other way round, the user's edits
  // would be lost.
  connect(sections, &QTabBar::currentChanged, this, [this](int n) {
    StoreSection(shown_);
    LoadSection(n);
    RefreshPreview();
  });
  // These two signals also fire when LoadSection sets the controls, which keeps the visible panels
  // in step. The preview is tied to activated and clicked instead, so loading a section does not
  // redraw it.
  connect(cb_applyto, &QComboBox::currentIndexChanged, this, &Tfrm_UlProperties::FollowSection);
  connect(chb_accordion, &QCheckBox::toggled, this, &Tfrm_UlProperties::FollowSection);
  // Leaving a panel's edit, or a screen colour pick ending in one, shows the change.
  panels->SetPreview([this](TSettingsGroup&) { RefreshPreview(); });
  connect(cb_applyto, &QComboBox::activated, this, &Tfrm_UlProperties::RefreshPreview);
  connect(chb_accordion, &QCheckBox::clicked, this, &Tfrm_UlProperties::RefreshPreview);
  for (QComboBox* list : {cb_display, cb_overflow, cb_float})
    connect(list, &QComboBox::activated, this, &Tfrm_UlProperties::RefreshPreview);
  for (QLineEdit* edit : {ed_width, ed_height, ed_lineheight})
    connect(edit, &QLineEdit::editingFinished, this, &Tfrm_UlProperties::RefreshPreview);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Disabling leaves the check mark as it is, but StoreSection and the preview count the effect only
// while the box is enabled, so an unavailable accordion is saved as off.
void Tfrm_UlProperties::SetAccordionAvailable(bool available) {
  chb_accordion->setEnabled(available);
  if (!available) chb_accordion->setText("Accordion Effect (not available in current template)");
}

void Tfrm_UlProperties::LoadBlock(const richdoc::Table& table, const std::string& tag) {
  params_ = tag;
  settingsShown_ = ParseBoolExpr(UlSectionValue(tag, "&pc_on"));
  shown_ = 0;
  // If another tab was open, going back to 0 would run the tab handler, which would store the old
  // controls into the newly loaded params_. With the signals blocked, LoadSection is called by
  // hand.
  const QSignalBlocker quiet(sections);
  sections->setCurrentIndex(0);
  LoadSection(0);
  // Comes after LoadSection so that the table's width replaces the stored one. A width of 0 shows
  // as blank, and a percentage loses its sign: -80 shows as "80".
  ed_width->setText(table.bestWidth == 0 ? QString() : QString::number(std::abs(table.bestWidth)));
}

void Tfrm_UlProperties::LoadSection(int n) {
  shown_ = n;
  const std::string section = GetUlSection(params_, n);
  const bool current = ParseBoolExpr(UlSectionValue(section, "upd", "false"));
  backgroundGroup->ResetAlpha();
  backgroundGroup->LoadFromCss(UlSectionCss(section, "backgroundcss"));
  // The active background and the radius are read as plain section values, so their URL encoding
  // has to be undone here.
  activeGroup->LoadFromCss(UrlDecode(UlSectionValue(section, "backgroundcssactive")));
  borderGroup->LoadFromCss(UlSectionCss(section, "bordercss"));
  paddingGroup->LoadFromCss(UlSectionCss(section, "paddingcss"));
  marginGroup->LoadFromCss(UlSectionCss(section, "margincss"));
  radiusGroup->LoadFromCss(UrlDecode(UlSectionValue(section, "borderradiuscss")));
  ed_width->setText(UlSizeText(section, "div_width", current));
  ed_height->setText(UlSizeText(section, "div_height", current));
  ed_lineheight->setText(UlSizeText(section, "div_lineheight", current));
  SelectUlText(cb_display, UlSectionValue(section, "div_display", "default"));
  SelectUlText(cb_overflow, UlSectionValue(section, "overflowx", "visible"));
  SelectUlText(cb_float, UlSectionValue(section, "float", "none"));
  // Only the container carries the accordion settings. While a row section is shown the hidden
  // accordion box keeps its state, which FollowSection and the preview still read.
  if (n == 0) {
    chb_accordion->setChecked(ParseBoolExpr(UlSectionValue(section, "accordion", "false")));
    // A missing value opens row 1; a stored 0 selects "All Closed".
    cb_openrow->setCurrentIndex(ParseInt(UlSectionValue(section, "accordion_row", "1"), 1));
    ed_id->setText(Q(UlSectionValue(section, "&id")));
    ed_title->setText(Q(UlSectionValue(section, "&title")));
    chb_idforli->setChecked(ParseBoolExpr(UlSectionValue(section, "idforli", "false")));
  } else {
    cb_applyto->setCurrentIndex(ParseInt(UlSectionValue(section, "applyto", n == 1 ? "1" : "0"), 0));
  }
  // Called even if the signals above have run it, since they stay silent when a value does not
  // change.
  FollowSection();
}

// Reads whatever the controls hold now, so n must be the section they show. SetUlSection then puts
// the new text in place of section n within params_.
void Tfrm_UlProperties::StoreSection(int n) {
  UlSectionValues v;
  v.background = backgroundGroup->GetCss();
  v.backgroundActive = activeGroup->GetCss();
  // The container keeps a width but no height or line height, and row sections the reverse,
  // matching the edits that FollowSection enables.
  v.width = n == 0 ? S(ed_width->text()) : "";
  v.height = n == 0 ? "" : S(ed_height->text());
  v.lineHeight = n == 0 ? "" : S(ed_lineheight->text());
  v.display = S(cb_display->currentText());
  v.border = borderGroup->GetCss();
  v.padding = paddingGroup->GetCss();
  v.margin = marginGroup->GetCss();
  v.radius = radiusGroup->GetCss();
  v.overflow = S(cb_overflow->currentText());
  v.floatSide = S(cb_float->currentText());
  v.settingsShown = settingsShown_;
  if (n == 0) {
    v.accordion = chb_accordion->isChecked() && chb_accordion->isEnabled();
    v.openRow = cb_openrow->currentIndex();
    v.id = S(ed_id->text());
    // An empty ID is filled with "csstab_" and the next number, or with "csstab_1" if no
    // NextListId is set. It is also written into the edit, so the next store finds it there and
    // does not ask for another number.
    if (v.id.empty()) {
      v.id = "csstab_" + std::to_string(NextListId ? NextListId() : 1);
      ed_id->setText(Q(v.id));
    }
    v.title = S(ed_title->text());
    v.idForRows = chb_idforli->isChecked();
  } else {
    // No selection (-1) is stored as 0, "None".
    v.applyTo = std::max(cb_applyto->currentIndex(), 0);
  }
  params_ = SetUlSection(params_, n, BuildUlSection(v, n));
}

// Sizes and the row choices belong to their sections; the active background
// only to the odd rows of an accordion.
void Tfrm_UlProperties::FollowSection() {
  const bool container = shown_ == 0;
  ed_width->setEnabled(container);
  ed_height->setEnabled(!container);
  ed_lineheight->setEnabled(!container);
  // LoadSection fills all three sizes whatever the section, so those that do not belong to it are
  // emptied here as well as disabled.
  if (container) {
    ed_height->clear();
    ed_lineheight->clear();
  } else {
    ed_width->clear();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{chb_accordion, cb_openrow, ed_id, ed_title, chb_idforli})
    w->setVisible(container);
  cb_applyto->setVisible(!container);
  // Index 4 is "Odd" in cb_applyto. All three conditions must hold, so the panel vanishes as soon
  // as the accordion is unticked or other rows are chosen.
  activeGroup->setVisible(!container && chb_accordion->isChecked() && cb_applyto->currentIndex() == 4);
}

// Replaces the whole parameter text, so the edits of every section give way to the preset. A text
// such as "a=b" becomes "type=ul&a=b", while one that already starts with "type=ul" is taken as it
// is.
void Tfrm_UlProperties::LoadPresetText(const std::string& text) {
  // A preset of sections alone must not turn the block into a plain table.
  params_ = text.rfind("type=ul", 0) == 0 ? text : "type=ul&" + text;
  // Saved before LoadSection puts the preset's values into the same edits. Once they are back in
  // the edits, the next StoreSection carries them into params_.
  const QString id = ed_id->text(), title = ed_title->text();
  LoadSection(shown_);
  if (shown_ == 0) {
    ed_id->setText(id);
    ed_title->setText(title);
  }
  RefreshPreview();
}

// Not a plain getter: it writes the shown section into params_ first and may give the list an ID.
// Without that step the edits made since the last tab change would be missing.
std::string Tfrm_UlProperties::Result() {
  StoreSection(shown_);
  return params_;
}

}  // namespace vlm::props
