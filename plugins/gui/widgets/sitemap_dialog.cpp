/*
 * Edits a sitemap tag whose menu links and page links each have a style of their own, though one
 * set of style controls serves both. styles_ holds the two styles and shownTab_ says which of them
 * the controls show; the controls are the newer copy of that one. ShowStyle fills them from a
 * style and ControlsStyle reads them back, and both TabChanged and Tag store the visible style
 * before they go on. RefreshPreview generates the output from Tag, so it also brings styles_ up to
 * date.
 */
#include "plugins/gui/widgets/sitemap_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "content/core/styles/style_files.h"
#include "editor/core/styles/style_groups.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/qt_strings.h"
#include "platform/dataset/dataset.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "plugins/core/widgets/sitemap_preview.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Both must end in ";", because TakeDeclaration cuts off the last character to get the bare form.
// ControlsStyle appends the same strings, so what it writes is found again on loading.
constexpr const char* kBold = "font-weight:bold;";
constexpr const char* kItalic = "font-style:italic;";

// A declaration the buttons own, taken out of the CSS text; true when it was there.
bool TakeDeclaration(std::string& css, std::string_view declaration) {
  // The bare form also matches a declaration that ends the text without its ";".
  const std::string bare(declaration.substr(0, declaration.size() - 1));
  if (css.find(bare) == std::string::npos) return false;
  // The full form goes first so that its ";" goes with it: "color:red;font-weight:bold;" becomes
  // "color:red;". Removing the bare form first would leave a stray ";" behind.
  css = ReplaceAll(ReplaceAll(css, declaration, ""), bare, "");
  return true;
}

// The project's text styles as the page editor lists them, with the style
// number each stands for; the standard ones without a project.
std::vector<std::pair<std::string, int>> TextStyleChoices() {
  richdoc::StyleSheet sheet;
  SiteStyleNames names;
  // Without a project the sheet and the names stay as constructed, which gives the standard
  // styles.
  if (const TWebIni* web = WebIni()) try {
      sheet = LoadSiteStyleSheet({.programFolder = ProgramFolder(),
                                  .templateFolder = web->projectTemplateFolder,
                                  .projectFolder = web->ProjectFolder(),
                                  .artTemplate = web->WEBTEMPLATE_ART,
                                  .utf8 = web->UNICODE2,
                                  .koreanFont = web->USEKOREANFONT},
                                 &names);
    } catch (const std::exception&) {
      // The loader may have filled part of the names before it failed, so they are emptied; the
      // sheet wasn't assigned yet.
      names = {};  // an unreadable style file: the standard styles
    }
  std::vector<std::pair<std::string, int>> choices;
  const std::vector<std::string> entries = editor::TextStyleComboEntries(names.textGroups);
  // The position in the list is what leads to the style group, so the entries have to be walked in
  // the order they were returned.
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    bool isLink = false;
    choices.emplace_back(
        entries[i], editor::CalcTextStyleNo(sheet, editor::GetTextStyleGroupFromCombo(i), 0, 0, false, false, isLink));
  }
  return choices;
}

}  // namespace

Tfrm_sitemaps::Tfrm_sitemaps(Dataset* pages, int charset, const std::string& previewFile, int pageType, QWidget* parent)
    : TfrmDefaultDialog(parent), pages_(pages), charset_(charset) {
  setObjectName("frm_sitemaps");
  setWindowTitle("Sitemaps");
  auto* form = new QFormLayout;
  cmb_sitemaps = Named(new QComboBox(panelMain), "cmb_sitemaps");
  // The position is the type number stored in the tag, 0 to 8, so reordering or inserting entries
  // would change what saved tags mean. EnableByType and the preview also compare the texts, which
  // must stay in step with them.
  cmb_sitemaps->addItems({"VERTICAL", "HORIZONTAL", "MENULINE", "MENU-COMBOBOX", "ABSITEMAP", "MENU SITEMAP VERTICAL",
                          "MENU SITEMAP HORIZONTAL", "BREAD-CRUMB", "FOOTERMAP"});
  cmb_sitemapcolumns = Named(new QComboBox(panelMain), "cmb_sitemapcolumns");
  for (int columns = 1; columns <= 15; ++columns) cmb_sitemapcolumns->addItem(QString::number(columns));
  ed_column_width = Named(new QLineEdit("120", panelMain), "ed_column_width");
  cmb_target = Named(new QComboBox(panelMain), "cmb_target");
  cmb_target->setEditable(true);
  // Tag and LoadParams rely on these positions: 1 stands for "_top" and 2 for "_blank". The blank
  // first entry is trimmed to an empty target.
  cmb_target->addItems({" ", "Whole page", "New Window"});
  cmb_target->setToolTip("Target for url. Leave it empty if you want replace current page.");
  chb_include_submenus = Named(new QCheckBox("Include Submenus", panelMain), "chb_include_submenus");
  chb_current_menu_only = Named(new QCheckBox("Only Current Menu ", panelMain), "chb_current_menu_only");
  pc_styles = Named(new QTabBar(panelMain), "pc_styles");
  pc_styles->addTab("Menu Links");
  pc_styles->addTab("Page Links");
  cmb_sitemapfont_style = Named(new QComboBox(panelMain), "cmb_sitemapfont_style");
  // The style number travels as item data; ControlsStyle reads it from there and ShowStyle
  // searches for it.
  for (const auto& [name, number] : TextStyleChoices()) cmb_sitemapfont_style->addItem(Q(name), number);
  btn_bold = Named(new QToolButton(panelMain), "btn_bold");
  btn_bold->setText("B");
  btn_bold->setCheckable(true);
  btn_italic = Named(new QToolButton(panelMain), "btn_italic");
  btn_italic->setText("I");
  btn_italic->setCheckable(true);
  panels = Named(new props::PanelStack(panelMain), "panels");
  panels->Add(Named(new props::TpaddingGroup(panels), "group_padding"));
  panels->Add(Named(new props::TBackgroundGroup(panels), "group_background"));
  panels->Add(Named(new props::TBorderRadiusGroup(panels), "gr_borderRadius"));
  panels->Add(Named(new props::TBorderGroup(panels), "group_borders"));
  // The refresh draws into chrome, created a few lines below, so no panel may ask for a preview
  // before then.
  panels->SetPreview([this](props::TSettingsGroup&) { RefreshPreview(); });
  props::ExtImagesBackgroundHooks(*panels, "../extimages/", "bggen.png");
  chb_settings = Named(new QCheckBox("Settings", panelMain), "btn_settings");
  Button2 = Named(new QPushButton("Refresh", panelMain), "Button2");
  chrome = Named(new WidgetPreview(previewFile, panelMain), "chrome");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btn_bold);
  buttons->addWidget(btn_italic);
  buttons->addStretch(1);
  presets = new PresetBar(
      "sitemaps.ini", [this] { return Tag(); },
      [this](const std::string& tag) {
        LoadParams(tag);
        RefreshPreview();
      },
      panelMain);
  form->addRow(presets);
  form->addRow("Type", cmb_sitemaps);
  form->addRow("Columns", cmb_sitemapcolumns);
  form->addRow("Column Width", ed_column_width);
  form->addRow("Target", cmb_target);
  form->addRow("", chb_include_submenus);
  form->addRow("", chb_current_menu_only);
  form->addRow(pc_styles);
  form->addRow("Text Style", cmb_sitemapfont_style);
  form->addRow("", buttons);
  form->addRow(panels);
  form->addRow("", chb_settings);
  PlaceBesidePreview(panelMain, form, Button2, chrome);
  // Whether the page is a footer is fixed when the dialog opens, while the sitemap type is read
  // each time the page is edited.
  chrome->SetPageEdit([this, footer = pageType == page_type::kFooter](const std::string& page) {
    return SitemapPreviewPage(page, cmb_sitemaps->currentText() == "BREAD-CRUMB", footer,
                              projectOutputValues().templateClassPrefix);
  });
  resize(QSize(980, 640).expandedTo(minimumSizeHint()));

  // Unlike activated, this signal also fires when code changes the index, so a type set by
  // LoadParams updates the enabled fields too. It is connected after the entries were added, which
  // is why the constructor calls EnableByType itself at the end.
  connect(cmb_sitemaps, &QComboBox::currentIndexChanged, this, [this] {
    EnableByType();
    RefreshPreview();
  });
  for (QComboBox* list : {cmb_sitemapcolumns, cmb_sitemapfont_style})
    connect(list, &QComboBox::activated, this, &Tfrm_sitemaps::RefreshPreview);
  for (QCheckBox* box : {chb_include_submenus, chb_current_menu_only})
    connect(box, &QCheckBox::clicked, this, &Tfrm_sitemaps::RefreshPreview);
  for (QToolButton* button : {btn_bold, btn_italic})
    connect(button, &QToolButton::clicked, this, &Tfrm_sitemaps::RefreshPreview);
  connect(Button2, &QPushButton::clicked, this, &Tfrm_sitemaps::RefreshPreview);
  // Connected once both tabs are in, because adding the first tab already makes it the current one
  // and emits the signal.
  connect(pc_styles, &QTabBar::currentChanged, this, [this](int tab) { TabChanged(tab); });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  EnableByType();
}

// Only blocks input: Tag writes the column count and width whatever the type, so a value survives
// switching to another type and back.
void Tfrm_sitemaps::EnableByType() {
  const QString type = cmb_sitemaps->currentText();
  cmb_sitemapcolumns->setEnabled(type == "VERTICAL" || type == "ABSITEMAP");
  ed_column_width->setEnabled(type == "FOOTERMAP");
}

void Tfrm_sitemaps::ShowStyle(const LinkStyle& style) {
  std::string css = ReplaceAll(style.css, "%20", " ");
  // Both declarations are taken out before the panels get the rest, since ControlsStyle adds them
  // again from the buttons.
  btn_bold->setChecked(TakeDeclaration(css, kBold));
  btn_italic->setChecked(TakeDeclaration(css, kItalic));
  panels->LoadCss(UrlDecode(css));
  // A bold or italic variant of a style lists as the style itself.
  const int styleIndex = cmb_sitemapfont_style->findData(style.styleId - style.styleId % 8);
  // Style 19 is looked up as 19 - 3 = 16. A number the list lacks gives -1 and falls back to the
  // first entry.
  cmb_sitemapfont_style->setCurrentIndex(styleIndex < 0 ? 0 : styleIndex);
}

// The reverse of ShowStyle: "color:red" from the panels with both buttons down becomes
// "color:red;font-style:italic;font-weight:bold;".
Tfrm_sitemaps::LinkStyle Tfrm_sitemaps::ControlsStyle() const {
  LinkStyle style;
  style.css = panels->CollectCss();
  // Each declaration keeps its ";", so italic and bold never run together.
  if (!style.css.empty() && style.css.back() != ';') style.css += ';';
  if (btn_italic->isChecked()) style.css += kItalic;
  if (btn_bold->isChecked()) style.css += kBold;
  style.styleId = cmb_sitemapfont_style->currentData().toInt();
  return style;
}

void Tfrm_sitemaps::TabChanged(int tab) {
  // The controls still hold the tab being left, so they are saved under the old index before
  // shownTab_ moves on.
  styles_[shownTab_] = ControlsStyle();
  shownTab_ = tab;
  ShowStyle(styles_[tab]);
}

void Tfrm_sitemaps::LoadParams(const std::string& params) {
  const SitemapSettings s = ReadSitemapSettings(params);
  // Choosing a different type fires the refresh while the other controls still hold old values.
  // That does no harm to the load, as the settings read are in a local copy and the rest is set
  // below.
  cmb_sitemaps->setCurrentIndex(s.type >= 0 && s.type <= 8 ? s.type : 0);
  // The list starts at 1, so 4 columns is index 3; a count outside 1 to 15 falls back to one
  // column.
  cmb_sitemapcolumns->setCurrentIndex(s.columns >= 1 && s.columns <= 15 ? s.columns - 1 : 0);
  ed_column_width->setText(QString::number(s.columnWidth));
  if (s.target.empty())
    cmb_target->setCurrentIndex(0);
  else if (s.target == "_top")
    cmb_target->setCurrentIndex(1);
  else if (s.target == "_blank")
    cmb_target->setCurrentIndex(2);
  else
    cmb_target->setCurrentText(Q(s.target));
  chb_include_submenus->setChecked(s.submenus);
  chb_current_menu_only->setChecked(!s.allMenus);
  chb_settings->setChecked(s.panelShown);
  // Has to come after the type is set: that may run RefreshPreview, whose Tag call stores the
  // controls' old style in styles_.
  styles_[0] = {s.menuStyle, s.menuStyleId};
  styles_[1] = {s.pageStyle, s.pageStyleId};
  shownTab_ = 0;
  // With shownTab_ already 0, a change from the second tab would make TabChanged save the
  // controls' old style over the one just loaded. As the signal is held back, ShowStyle is called
  // directly below.
  const QSignalBlocker quiet(pc_styles);
  pc_styles->setCurrentIndex(0);
  ShowStyle(styles_[0]);
}

// Not const, because the visible tab's style is first copied from the controls to styles_; without
// that, edits made since the last tab change would be missing.
std::string Tfrm_sitemaps::Tag() {
  styles_[shownTab_] = ControlsStyle();
  SitemapSettings s;
  s.type = cmb_sitemaps->currentIndex();
  s.columns = cmb_sitemapcolumns->currentIndex() + 1;
  // Text that isn't a number gives 0.
  s.columnWidth = ed_column_width->text().toInt();
  // Looks up the text instead of the current index, which typing into an editable list leaves
  // unchanged: with "New Window" chosen and "main" typed over it the index is still 2, but the
  // lookup gives -1 and "main" is stored.
  const int target = cmb_target->findText(cmb_target->currentText());
  s.target = target == 1 ? "_top" : target == 2 ? "_blank" : cmb_target->currentText().trimmed().toStdString();
  s.submenus = chb_include_submenus->isChecked();
  s.allMenus = !chb_current_menu_only->isChecked();
  s.menuStyle = styles_[0].css;
  s.menuStyleId = styles_[0].styleId;
  s.pageStyle = styles_[1].css;
  s.pageStyleId = styles_[1].styleId;
  s.panelShown = chb_settings->isChecked();
  return SitemapTag(s);
}

void Tfrm_sitemaps::RefreshPreview() {
  const TWebIni* web = WebIni();
  // Without an open project the template and project folders are empty and only the program folder
  // is given.
  const TemplateLookup lookup{web ? web->projectTemplateFolder : std::string(), ProgramFolder(),
                              web ? web->ProjectFolder() : std::string()};
  const SitemapWidgetOutput out = GenerateSitemapPlugin(Tag(), pages_, lookup);
  // The preview page is wider than the list's usual inline place.
  const std::string css = ReplaceFirst(out.css, "display:inline-block;", "display:block;width:800px;");
  // When the generator returns no CSS, no empty style element is written either.
  chrome->Show(out.html, "Sitemap Preview", charset_,
               css.empty() ? "" : "<style type=\"text/css\">" + ReplaceAll(css, "colsitemap_", "cs_") + "</style>");
}

std::string EditSitemapPlugin(const PluginEditorCall& call) {
  Tfrm_sitemaps dialog(call.request.pageTable, call.charset, WidgetPreviewFile(), call.request.pageType);
  // Runs for an empty tag too, so a new sitemap starts from what ReadSitemapSettings gives for it.
  dialog.LoadParams(call.params);
  // LoadParams redraws only if the type changes, so the first preview has to be asked for here.
  dialog.RefreshPreview();
  // Cancel returns an empty string, not the tag the call came with, so the caller has to tell the
  // two results apart.
  return dialog.exec() == QDialog::Accepted ? dialog.Tag() : std::string();
}

}  // namespace vlm
