/*
 * Edits the look of the mobile pages one element at a time, on working copies of the element CSS
 * and the colour list. A click in the preview page arrives as a navigation, which is stopped and
 * turned into storing the current element and loading the clicked one into the panels. Panel
 * changes only set a pending flag and are shown in the browser by script; StoreElement later
 * writes them into the CSS. OK copies the result to the settings. Init has to supply the CSS and
 * colours before the dialog is shown, because FormShow builds the preview from them.
 */
#include "commands/gui/mobile/mobile_colors2_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/core/css/css_font_build.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_build.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/mobile/mobile_css.h"
#include "generation/core/mobile/mobile_index.h"
#include "generation/core/mobile/mobile_style_elements.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "properties/core/preview/preview_scripts.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/preview/css_preview.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {
namespace {

constexpr const char* kMobileStylePresets = "mobile2.ini";

// Turns "#ff0000" into "ff0000" and leaves "ff0000" as it is, so callers can store bare digits or
// add exactly one hash themselves.
std::string WithoutHash(std::string colour) {
  if (!colour.empty() && colour.front() == '#') colour.erase(0, 1);
  return colour;
}

// The value of "property:" in Css, trimmed.
std::string MobileCssValue(const std::string& css, const char* property) {
  // LoadElement compares results with exact words such as "bold", so surrounding blanks have to
  // go.
  return Trim(props::PreviewCssValue(css, property));
}

}  // namespace

// Only builds and connects the controls; the values come later from Init, FormShow and
// LoadElement.
Tfrm_mobilecolors2::Tfrm_mobilecolors2(TWebIni& settings, QWidget* parent)
    : TfrmDefaultDialog(parent), settings_(settings) {
  setObjectName("frm_mobilecolors2");
  setWindowTitle("Mobile Pages Style");
  auto* row = new QHBoxLayout(panelMain);
  auto* left = new QVBoxLayout();
  auto* presets = new QHBoxLayout();
  cmb_presets = PickList(panelMain, "cmb_presets");
  btn_savepreset = Named(new QPushButton("Save As Preset", panelMain), "btn_savepreset");
  presets->addWidget(cmb_presets, 1);
  presets->addWidget(btn_savepreset);
  left->addLayout(presets);
  auto* icons = new QHBoxLayout();
  icons->addWidget(new QLabel("Icons Color", panelMain));
  ed_iconcolor = Named(new QLineEdit(panelMain), "ed_iconcolor");
  auto* iconButton = Named(new QPushButton("Select Color", panelMain), "btn_iconcolor");
  icons->addWidget(ed_iconcolor);
  icons->addWidget(iconButton);
  left->addLayout(icons);
  lab_element = Named(new QLabel("Click an element of the page to edit it.", panelMain), "lab_element");
  lab_element->setWordWrap(true);
  left->addWidget(lab_element);

  panels = Named(new props::PanelStack(panelMain), "panels");
  group_font = panels->Add(new props::TFontGroup);
  // Called between the two groups so that the row for the active state is added to the stack right
  // after the normal font.
  BuildActiveFont();
  group_background = panels->Add(new props::TBackgroundGroup);
  group_padding = panels->Add(new props::TpaddingGroup);
  group_margins = panels->Add(new props::TMarginGroup);
  group_border = panels->Add(new props::TBorderGroup);
  group_boxshadow = panels->Add(new props::TBoxShadowGroup);
  group_textshadow = panels->Add(new props::TTextShadowGroup);
  panels->setEnabled(false);  // until an element is picked
  left->addWidget(panels, 1);
  row->addLayout(left);

  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  chrome->setMinimumWidth(360);
  browser::BrowserHooks hooks;
  // The return value decides whether the browser follows the address, which is how clicks on
  // elements are caught.
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool) { return PreviewNavigation(url); };
  chrome->SetHooks(hooks);
  row->addWidget(chrome, 1);
  setMinimumSize(820, 600);

  panels->SetPreview([this](props::TSettingsGroup& panel) { MarkPending(&panel); });
  // Both background hooks mark the element as changed only when the picture chooser or generator
  // returns true, so a cancelled choice leaves nothing to store. Pictures get addresses such as
  // "../extimages/mobilebg.png", which from the preview page in web/documents/ leads to
  // web/extimages/.
  panels->SetBackgroundHooks(
      [this](props::TBackgroundGroup& panel) {
        if (props::ChoosePanelBackgroundPicture(panel, settings_.ProjectFolder(), {"web/extimages/"}, "../extimages/"))
          MarkPending(&panel);
      },
      [this](props::TBackgroundGroup& panel) {
        if (props::RunPanelBackgroundGenerator(panel, settings_.ProjectFolder(), "patterns", false, "mobilebg.png",
                                               [](const std::string& file) { return "../extimages/" + file; }))
          MarkPending(&panel);
      });
  connect(cmb_presets, &QComboBox::activated, this, &Tfrm_mobilecolors2::ChoosePreset);
  connect(btn_savepreset, &QPushButton::clicked, this, &Tfrm_mobilecolors2::SavePreset);
  // The colour has to be in the settings before Preview runs, since the page is generated from
  // them. Typing and the picker button share this step.
  auto storeIconColour = [this] {
    settings_.MOBILE_ICONS_COLOR = GetColorEditValue(ed_iconcolor).toStdString();
    Preview();
  };
  connect(ed_iconcolor, &QLineEdit::editingFinished, this, storeIconColour);
  // Setting the text from code does not emit editingFinished, so the store step is called
  // explicitly. The opacity is not read afterwards; only the colour is used.
  connect(iconButton, &QPushButton::clicked, this, [this, storeIconColour] {
    int opacity = -1;
    SetColorEdit(ed_iconcolor, PickColor(ed_iconcolor, ColorEditColor(ed_iconcolor), opacity), true);
    storeIconColour();
  });
  // Edits still pending in the panels are collected and the settings written before the dialog
  // closes as accepted.
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    GetMobileCss(true);
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The temporary preview page goes away with the dialog, whether it was accepted or cancelled.
Tfrm_mobilecolors2::~Tfrm_mobilecolors2() { DeleteFiles(PreviewFile()); }

// Builds the row for an element's active state, which is kept in a CSS block of its own, named
// after the element with "_a" added.
void Tfrm_mobilecolors2::BuildActiveFont() {
  panel_active = Named(new QWidget, "panel_active");
  auto* row = new QHBoxLayout(panel_active);
  row->setContentsMargins(4, 0, 4, 0);
  row->addWidget(new QLabel("Active:", panel_active));
  chb_bold = Named(new QCheckBox("Bold", panel_active), "chb_bold");
  chb_italic = Named(new QCheckBox("Italic", panel_active), "chb_italic");
  ed_activecolor = Named(new QLineEdit(panel_active), "ed_activecolor");
  ed_activecolor->setMaximumWidth(fontMetrics().horizontalAdvance("MMMMMMMM"));
  auto* colourButton = Named(new QPushButton("Color", panel_active), "btn_activecolor");
  cmb_underline = PickList(panel_active, "cmb_underline", {"none", "underline", "line-through"});
  for (QWidget* control :
       std::initializer_list<QWidget*>{chb_bold, chb_italic, ed_activecolor, colourButton, cmb_underline})
    row->addWidget(control);
  row->addStretch(1);
  panels->AddWidget(panel_active);
  auto changed = [this] {
    pending_ = true;
    PreviewActiveFont();
  };
  // These signals come from user actions only, not from setChecked or a change of index in code.
  // LoadElement can therefore fill the controls without marking the element as changed.
  connect(chb_bold, &QCheckBox::clicked, this, changed);
  connect(chb_italic, &QCheckBox::clicked, this, changed);
  connect(cmb_underline, &QComboBox::activated, this, changed);
  connect(ed_activecolor, &QLineEdit::editingFinished, this, changed);
  connect(colourButton, &QPushButton::clicked, this, [this, changed] {
    int opacity = -1;
    SetColorEdit(ed_activecolor, PickColor(ed_activecolor, ColorEditColor(ed_activecolor), opacity), true);
    changed();
  });
}

// Takes the working copies and shows the icon colour. With no icon colour in the settings,
// BuildMobileMenuCss runs first, and the colour is read after it so that a value set there is
// shown. ChoosePreset passes colours_ itself, which is harmless because assigning a string to
// itself keeps its value.
void Tfrm_mobilecolors2::Init(const std::string& colours, const std::string& elementCss) {
  colours_ = colours;
  css_ = elementCss;
  if (Trim(settings_.MOBILE_ICONS_COLOR).empty()) BuildMobileMenuCss(settings_, css_);
  ed_iconcolor->setText(QString::fromStdString(settings_.MOBILE_ICONS_COLOR));
  SetColorEdit(ed_iconcolor, HtmlToColor(settings_.MOBILE_ICONS_COLOR), true);
}

void Tfrm_mobilecolors2::FormShow() {
  TfrmDefaultDialog::FormShow();
  // The word "undefined" means that the content element has not been stored since the dialog was
  // shown. An empty string cannot serve for this, as it stands for a background without a colour.
  pageBackground_ = "undefined";
  element_.clear();
  pending_ = false;
  FillPresets();
  Preview();
}

std::string Tfrm_mobilecolors2::PreviewFile() const {
  return settings_.ProjectFolder() + "web/documents/temp_index_mobile.html";
}

// Rebuilds the whole page: the mobile index is written with the current colours, its menu is cut
// out between the two markers, and a preview page is made from that menu and css_. If the page
// cannot be saved, a message appears and the browser keeps what it showed before.
void Tfrm_mobilecolors2::Preview() {
  std::unique_ptr<Dataset> pages = dm().tabWeb.Snapshot();
  // Sets the page order for the index; a table without this field is used in the order it comes.
  if (pages->HasField("W_INDEX")) pages->SetIndexFieldNames("W_INDEX");
  TMobileMenu(settings_, *pages, settings_.ProjectFolder()).WriteMobileIndex(colours_);
  const std::string index = LoadTextFile(settings_.ProjectFolder() + "web/index_mobile.html");
  const std::string menu = ExtractBetween(index, "<!--menu-->", "<!--/menu-->");
  try {
    SaveTextFile(PreviewFile(), MobileStylePreviewPage(settings_, css_, menu));
  } catch (const std::exception& e) {
    ShowMessage(std::string("The preview could not be written: ") + e.what(), kIconWarning);
    return;
  }
  // The time stamp makes each address new, so the browser does not show a cached copy of the same
  // file. The query begins with "?d=", not "?action", so PreviewNavigation lets it load.
  chrome->Navigate(PreviewFile() + "?d=" + MakeTimeStampName(""), true);
}

// Addresses without "?action" load normally. The others stand for clicks on elements and are
// always stopped, even when no element name is found in them.
bool Tfrm_mobilecolors2::PreviewNavigation(const QUrl& url) {
  const std::string address = url.toString().toStdString();
  if (!Contains(address, "?action")) return true;
  const std::string name = MobileElementOfAddress(address);
  if (!name.empty()) {
    // Storing must come before loading: LoadElement overwrites the panels and clears the pending
    // flag, so the edits of the previous element would be lost.
    if (pending_) StoreElement();
    LoadElement(name);
  }
  return false;
}

// Fills the panels from the element's CSS block, or from its default look if it has none. Font
// elements show the font, active state and text shadow panels, the others background, box shadow
// and border; padding and margins stay visible for both.
void Tfrm_mobilecolors2::LoadElement(const std::string& name) {
  element_ = name;
  selector_ = MobileElementSelector(name);
  pending_ = false;
  panels->setEnabled(true);
  lab_element->setText(QString::fromStdString("Editing: " + name));
  const bool font = MobileElementUsesFont(name);
  for (QWidget* panel : std::initializer_list<QWidget*>{group_font, panel_active, group_textshadow})
    panel->setVisible(font);
  for (QWidget* panel : std::initializer_list<QWidget*>{group_background, group_boxshadow, group_border})
    panel->setVisible(!font);
  // An empty block is removed first so that the lookup below finds nothing and the defaults are
  // loaded instead of blank panels.
  css_ = RemoveEmptyMobileElementBlock(css_, name);
  const std::optional<std::string> block = MobileElementBlock(css_, name);
  // A missing active block counts as empty text, which clears the colour and both check boxes
  // below.
  const std::string active = MobileElementBlock(css_, name + "_a").value_or("");
  if (block) {
    panels->LoadCss(*block);
  } else {
    // Clears the panels first, so a value of the previous element cannot survive where the
    // defaults set nothing.
    panels->LoadCss("");
    const MobileElementLook look = MobileElementDefaults(name, colours_);
    group_font->LoadFromCss(look.font);
    group_margins->LoadFromCss(look.margins);
    group_padding->LoadFromCss(look.padding);
    group_background->LoadFromCss(look.background);
    group_border->LoadFromCss(look.border);
    group_boxshadow->LoadFromCss(look.boxShadow);
    group_textshadow->LoadFromCss(look.textShadow);
  }
  const std::string activeColour = MobileCssValue(active, "color:");
  if (activeColour.empty())
    ClearColorEdit(ed_activecolor);
  else
    SetColorEdit(ed_activecolor, HtmlToColor(activeColour), true);
  // findText gives -1 when the block has no decoration or one that is not in the list.
  // ActiveFontCss writes no decoration for a negative index.
  SelectItem(*cmb_underline,
             cmb_underline->findText(QString::fromStdString(MobileCssValue(active, "text-decoration:"))));
  // Only the exact word counts: "font-weight:700" leaves the box unchecked.
  chb_bold->setChecked(MobileCssValue(active, "font-weight:") == "bold");
  chb_italic->setChecked(MobileCssValue(active, "font-style:") == "italic");
}

// An unchecked box passes an empty text instead of "normal". The decoration is added separately:
// choosing "none" writes "text-decoration:none;", while no selection leaves the property out.
std::string Tfrm_mobilecolors2::ActiveFontCss() const {
  std::string css = BuildFontCss(chb_italic->isChecked() ? "italic" : "", "", chb_bold->isChecked() ? "bold" : "", "",
                                 "", "", GetColorEditValue(ed_activecolor).toStdString(), 100, false, false, 13, 0);
  if (cmb_underline->currentIndex() >= 0) css += "text-decoration:" + cmb_underline->currentText().toStdString() + ";";
  return css;
}

// Collects the CSS of all seven groups, including those LoadElement has hidden. Hidden groups
// still hold what was loaded into them, so their properties are not dropped on storing. Without a
// current element nothing is written.
void Tfrm_mobilecolors2::StoreElement() {
  if (element_.empty()) return;
  const std::string css = group_font->GetCss() + group_background->GetCss() + group_padding->GetCss() +
                          group_margins->GetCss() + group_border->GetCss() + group_boxshadow->GetCss() +
                          group_textshadow->GetCss();
  // The background of the content element is also part of the colour list. It is remembered here
  // without its hash, "#ffffff" as "ffffff", and goes into the list only in GetMobileCss.
  if (element_ == "content") {
    const std::string colour = WithoutHash(GetColorEditValue(group_background->BgColor).toStdString());
    pageBackground_ = colour;
  }
  css_ = SetMobileElementBlock(css_, element_, css);
  // Elements that do not use a font get no active block, as the active row is hidden for them.
  if (MobileElementUsesFont(element_)) css_ = SetMobileElementBlock(css_, element_ + "_a", ActiveFontCss());
  pending_ = false;
}

// Brings pending edits into css_ in either case. With store false the settings stay untouched,
// which is what SavePreset needs; with store true the colours, CSS and icon colour are written to
// them.
std::string Tfrm_mobilecolors2::GetMobileCss(bool store) {
  if (pending_) StoreElement();
  if (!store) return css_;
  // Field 7 changes only if the content element was stored since the dialog was shown. A cleared
  // background is an empty string, differs from "undefined" and so does replace the old value.
  if (pageBackground_ != "undefined") colours_ = SetField(colours_, 7, pageBackground_);
  settings_.MOBILE_COLORS = colours_;
  settings_.MOBILE_CSS = css_;
  settings_.MOBILE_ICONS_COLOR = GetColorEditValue(ed_iconcolor).toStdString();
  return css_;
}

// The flag is set before the checks, so a change counts as pending even when there is no selector
// to preview it on.
void Tfrm_mobilecolors2::MarkPending(props::TSettingsGroup* panel) {
  pending_ = true;
  if (chrome && panel && !selector_.empty()) props::PreviewPanelCss(selector_, *panel, *chrome);
}

// Shows the active state on the element's selector with ".active" added, without touching css_. No
// selected decoration is previewed as "none", although ActiveFontCss then writes nothing.
void Tfrm_mobilecolors2::PreviewActiveFont() {
  if (!chrome || selector_.empty()) return;
  props::FontPreviewTexts font;
  font.textDecoration = cmb_underline->currentIndex() >= 0 ? cmb_underline->currentText().toStdString() : "none";
  font.bold = chb_bold->isChecked();
  font.italic = chb_italic->isChecked();
  const std::string colour = GetColorEditValue(ed_activecolor).toStdString();
  // Both "ff0000" and "#ff0000" become "#ff0000"; an empty colour stays empty instead of turning
  // into a lone hash.
  font.colour = colour.empty() ? std::string() : "#" + WithoutHash(colour);
  props::RunPreviewScript(*chrome, props::PreviewFontScript(selector_ + ".active", font));
}

void Tfrm_mobilecolors2::FillPresets() {
  int userCount = 0;
  SetItems(*cmb_presets, SplitTextLines(LoadPresetList(PresetsFolder() + kMobileStylePresets, userCount)));
  // Selecting the first line applies nothing, as ChoosePreset ignores index 0.
  SelectItem(*cmb_presets, 0);
}

// Replaces the element CSS with the chosen preset. LoadPreset can also return a management result
// instead of CSS: the reset value refills the list, and other texts starting with "MANAGE:" end
// here so that they are not taken for CSS.
void Tfrm_mobilecolors2::ChoosePreset(int index) {
  if (index <= 0) return;
  const std::string preset = LoadPreset(PresetsFolder() + kMobileStylePresets, cmb_presets->currentText().toStdString(),
                                        settings_.ProjectFolder() + "web/extimages/");
  if (preset == kManageReset) {
    FillPresets();
    return;
  }
  if (preset.rfind("MANAGE:", 0) == 0) return;
  // The colour list stays: the preset holds only the element CSS.
  Init(colours_, preset);
  BuildMobileMenuCss(settings_, css_);
  // The panels still hold values from the old CSS. With no current element StoreElement returns
  // early, so they cannot be written into the preset's CSS before another element is clicked.
  element_.clear();
  Preview();
}

// Pending edits are included, but the settings are not changed and the colour list is not part of
// the preset. The list is refilled only when SavePresetAs returns a text that is not empty.
void Tfrm_mobilecolors2::SavePreset() {
  if (!SavePresetAs(PresetsFolder() + kMobileStylePresets, GetMobileCss(false),
                    settings_.ProjectFolder() + "web/extimages/")
           .empty())
    FillPresets();
}

}  // namespace vlm
