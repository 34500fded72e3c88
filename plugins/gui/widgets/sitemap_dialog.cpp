#include "plugins/gui/widgets/sitemap_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "plugins/core/editing/plugin_editors.h"
#include "properties/gui/presets/preset_bar.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

constexpr const char* kBold = "font-weight:bold;";
constexpr const char* kItalic = "font-style:italic;";


// A declaration the buttons own, taken out of the CSS text; true when it was there.
bool TakeDeclaration(std::string& css, std::string_view declaration) {
  const std::string bare(declaration.substr(0, declaration.size() - 1));
  if (css.find(bare) == std::string::npos) return false;
  css = ReplaceAll(ReplaceAll(css, declaration, ""), bare, "");
  return true;
}

}  // namespace

Tfrm_sitemaps::Tfrm_sitemaps(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_sitemaps");
  setWindowTitle("Sitemaps");
  auto* form = new QFormLayout(panelMain);
  cmb_sitemaps = Named(new QComboBox(panelMain), "cmb_sitemaps");
  cmb_sitemaps->addItems({"VERTICAL", "HORIZONTAL", "MENULINE", "MENU-COMBOBOX", "ABSITEMAP", "MENU SITEMAP VERTICAL",
                          "MENU SITEMAP HORIZONTAL", "BREAD-CRUMB", "FOOTERMAP"});
  cmb_sitemapcolumns = Named(new QComboBox(panelMain), "cmb_sitemapcolumns");
  for (int columns = 1; columns <= 15; ++columns) cmb_sitemapcolumns->addItem(QString::number(columns));
  ed_column_width = Named(new QLineEdit("120", panelMain), "ed_column_width");
  cmb_target = Named(new QComboBox(panelMain), "cmb_target");
  cmb_target->setEditable(true);
  cmb_target->addItems({" ", "Whole page", "New Window"});
  cmb_target->setToolTip("Target for url. Leave it empty if you want replace current page.");
  chb_include_submenus = Named(new QCheckBox("Include Submenus", panelMain), "chb_include_submenus");
  chb_current_menu_only = Named(new QCheckBox("Only Current Menu ", panelMain), "chb_current_menu_only");
  pc_styles = Named(new QTabBar(panelMain), "pc_styles");
  pc_styles->addTab("Menu Links");
  pc_styles->addTab("Page Links");
  cmb_sitemapfont_style = Named(new QSpinBox(panelMain), "cmb_sitemapfont_style");
  cmb_sitemapfont_style->setRange(0, 100006);
  btn_bold = Named(new QToolButton(panelMain), "btn_bold");
  btn_bold->setText("B");
  btn_bold->setCheckable(true);
  btn_italic = Named(new QToolButton(panelMain), "btn_italic");
  btn_italic->setText("I");
  btn_italic->setCheckable(true);
  ed_css = Named(new QLineEdit(panelMain), "ed_css");
  ed_css->setToolTip("Padding, background, border radius and border of the links as CSS");
  chb_settings = Named(new QCheckBox("Settings", panelMain), "btn_settings");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btn_bold);
  buttons->addWidget(btn_italic);
  buttons->addStretch(1);
  presets = new PresetBar(
      "sitemaps.ini", [this] { return Tag(); }, [this](const std::string& tag) { LoadParams(tag); }, panelMain);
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
  form->addRow("CSS", ed_css);
  form->addRow("", chb_settings);
  resize(QSize(520, 420).expandedTo(minimumSizeHint()));

  connect(cmb_sitemaps, &QComboBox::currentIndexChanged, this, [this] { EnableByType(); });
  connect(pc_styles, &QTabBar::currentChanged, this, [this](int tab) { TabChanged(tab); });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  EnableByType();
}

void Tfrm_sitemaps::EnableByType() {
  const QString type = cmb_sitemaps->currentText();
  cmb_sitemapcolumns->setEnabled(type == "VERTICAL" || type == "ABSITEMAP");
  ed_column_width->setEnabled(type == "FOOTERMAP");
}

void Tfrm_sitemaps::ShowStyle(const LinkStyle& style) {
  std::string css = ReplaceAll(style.css, "%20", " ");
  btn_bold->setChecked(TakeDeclaration(css, kBold));
  btn_italic->setChecked(TakeDeclaration(css, kItalic));
  ed_css->setText(Q(css));
  cmb_sitemapfont_style->setValue(style.styleId);
}

Tfrm_sitemaps::LinkStyle Tfrm_sitemaps::ControlsStyle() const {
  LinkStyle style;
  style.css = ed_css->text().toStdString();
  // Each declaration keeps its ";", so italic and bold never run together.
  if (!style.css.empty() && style.css.back() != ';') style.css += ';';
  if (btn_italic->isChecked()) style.css += kItalic;
  if (btn_bold->isChecked()) style.css += kBold;
  style.styleId = cmb_sitemapfont_style->value();
  return style;
}

void Tfrm_sitemaps::TabChanged(int tab) {
  styles_[shownTab_] = ControlsStyle();
  shownTab_ = tab;
  ShowStyle(styles_[tab]);
}

void Tfrm_sitemaps::LoadParams(const std::string& params) {
  const SitemapSettings s = ReadSitemapSettings(params);
  cmb_sitemaps->setCurrentIndex(s.type >= 0 && s.type <= 8 ? s.type : 0);
  cmb_sitemapcolumns->setCurrentIndex(s.columns >= 1 && s.columns <= 15 ? s.columns - 1 : 0);
  ed_column_width->setText(QString::number(s.columnWidth));
  if (s.target.empty()) cmb_target->setCurrentIndex(0);
  else if (s.target == "_top") cmb_target->setCurrentIndex(1);
  else if (s.target == "_blank") cmb_target->setCurrentIndex(2);
  else cmb_target->setCurrentText(Q(s.target));
  chb_include_submenus->setChecked(s.submenus);
  chb_current_menu_only->setChecked(!s.allMenus);
  chb_settings->setChecked(s.panelShown);
  styles_[0] = {s.menuStyle, s.menuStyleId};
  styles_[1] = {s.pageStyle, s.pageStyleId};
  shownTab_ = 0;
  const QSignalBlocker quiet(pc_styles);
  pc_styles->setCurrentIndex(0);
  ShowStyle(styles_[0]);
}

std::string Tfrm_sitemaps::Tag() {
  styles_[shownTab_] = ControlsStyle();
  SitemapSettings s;
  s.type = cmb_sitemaps->currentIndex();
  s.columns = cmb_sitemapcolumns->currentIndex() + 1;
  s.columnWidth = ed_column_width->text().toInt();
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

std::string EditSitemapPlugin(const PluginEditorCall& call) {
  Tfrm_sitemaps dialog;
  dialog.LoadParams(call.params);
  return dialog.exec() == QDialog::Accepted ? dialog.Tag() : std::string();
}

}  // namespace vlm
