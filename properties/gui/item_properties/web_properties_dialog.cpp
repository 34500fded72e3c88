#include "properties/gui/item_properties/web_properties_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vlm::props {
namespace {

// The link types and the address each fixed one writes (empty: typed or
// chosen elsewhere).
struct WebPropertiesLinkType {
  const char* entry;
  const char* fixedUrl;
};
constexpr WebPropertiesLinkType kWebPropertiesLinkTypes[] = {
    {"url", ""},
    {"internal page", ""},
    {"mailto", ""},
    {"picture", ""},
    {"external file", ""},
    {"file download (PHP required)", ""},
    {"history:back", "javascript:history.back();"},
    {"window.close", "javascript:window.close();"},
    {"javascript:void", "javascript:void(0);"},
    {"add to favourites:deprecated", "javascript:addfav('','')"},
    {"print page", ""},
    {"this page url", ""},
    {"online administration", "%LINK_TO_ADMIN%"},
};

QLineEdit* WebPropertiesEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

}  // namespace

Tweb_properties_frm::Tweb_properties_frm(QWidget* parent) : QDialog(parent) {
  setObjectName("Tweb_properties_frm");
  setWindowTitle("Properties");
  auto* column = new QVBoxLayout(this);
  pageControl_main = new QTabWidget(this);
  pageControl_main->setObjectName("pageControl_main");
  column->addWidget(pageControl_main);

  auto* textTab = new QWidget(pageControl_main);
  textTab->setObjectName("tab_text");
  auto* textColumn = new QVBoxLayout(textTab);
  auto* textGroup = new QGroupBox("TEXT", textTab);
  auto* textForm = new QFormLayout(textGroup);
  ed_urltext = WebPropertiesEdit(textGroup, "ed_urltext");
  ed_urltext->setReadOnly(true);  // the selected text; the dialog changes only its link
  textForm->addRow(ed_urltext);
  textColumn->addWidget(textGroup);

  panel_url = new QWidget(textTab);
  panel_url->setObjectName("panel_url");
  auto* panelColumn = new QVBoxLayout(panel_url);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  auto* urlGroup = new QGroupBox("URL", panel_url);
  urlGroup->setObjectName("gb_urlproperties");
  auto* urlForm = new QFormLayout(urlGroup);
  ed_properties_url_uni = WebPropertiesEdit(urlGroup, "ed_properties_url_uni");
  ed_properties_url_uni->setMinimumWidth(ed_properties_url_uni->fontMetrics().averageCharWidth() * 50);
  urlForm->addRow("Url", ed_properties_url_uni);
  cmb_url_target = new QComboBox(urlGroup);
  cmb_url_target->setObjectName("cmb_url_target");
  cmb_url_target->setEditable(true);
  cmb_url_target->addItems({" ", "Whole page", "New Window", "Popup", "Same Frame", "Slide Container", "Multibox"});
  cmb_url_target->setToolTip("Target for url. Leave it empty if you want replace current page.");
  urlForm->addRow("Target", cmb_url_target);
  cb_linktype = new QComboBox(urlGroup);
  cb_linktype->setObjectName("cb_linktype");
  for (const WebPropertiesLinkType& type : kWebPropertiesLinkTypes) cb_linktype->addItem(type.entry);
  cb_linktype->setMaxVisibleItems(cb_linktype->count());
  urlForm->addRow("Link Type", cb_linktype);
  ed_urltitleW = WebPropertiesEdit(urlGroup, "ed_urltitleW");
  urlForm->addRow("Title", ed_urltitleW);
  ed_urI_id = WebPropertiesEdit(urlGroup, "ed_urI_id");
  urlForm->addRow("ID", ed_urI_id);
  panelColumn->addWidget(urlGroup);
  textColumn->addWidget(panel_url);
  textColumn->addStretch();
  pageControl_main->addTab(textTab, "Text");

  auto* buttons = new QDialogButtonBox(this);
  btnOk = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnCancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  btnCancel->setObjectName("btnCancel");
  column->addWidget(buttons);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cb_linktype, &QComboBox::activated, this, &Tweb_properties_frm::LinkTypeChosen);
}

void Tweb_properties_frm::LoadTextLink(const QString& text, const QString& url, int targetIndex, int linkTypeIndex,
                                       const QString& title, const QString& id) {
  ed_urltext->setText(text);
  ed_properties_url_uni->setText(url);
  cmb_url_target->setCurrentIndex(targetIndex >= 0 && targetIndex < cmb_url_target->count() ? targetIndex : 0);
  cb_linktype->setCurrentIndex(linkTypeIndex >= 0 && linkTypeIndex < cb_linktype->count() ? linkTypeIndex : 0);
  ed_urltitleW->setText(title);
  ed_urI_id->setText(id);
}

void Tweb_properties_frm::LinkTypeChosen(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kWebPropertiesLinkTypes))) return;
  const QString fixed = kWebPropertiesLinkTypes[index].fixedUrl;
  if (!fixed.isEmpty()) ed_properties_url_uni->setText(fixed);
}

}  // namespace vlm::props
