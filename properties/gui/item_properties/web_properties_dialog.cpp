#include "properties/gui/item_properties/web_properties_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/gui/dialogs/first_field.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm::props {

Tweb_properties_frm::Tweb_properties_frm(QWidget* parent) : QDialog(parent) {
  setObjectName("Tweb_properties_frm");
  setWindowTitle("Properties");
  KeepOnScreenWhileShown(*this);  // a stored or designed size larger than a small screen
  auto* column = new QVBoxLayout(this);
  pageControl_main = new QTabWidget(this);
  pageControl_main->setObjectName("pageControl_main");
  column->addWidget(pageControl_main);

  auto* textTab = new QWidget(pageControl_main);
  textTab->setObjectName("tab_text");
  auto* textColumn = new QVBoxLayout(textTab);
  auto* textGroup = new QGroupBox("TEXT", textTab);
  auto* textBox = new QVBoxLayout(textGroup);
  ed_urltext = new QLineEdit(textGroup);
  ed_urltext->setObjectName("ed_urltext");
  ed_urltext->setReadOnly(true);  // the selected text; the dialog changes only its link
  textBox->addWidget(ed_urltext);
  textColumn->addWidget(textGroup);
  BuildUrlGroup(textTab);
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
  connect(btnOk, &QPushButton::clicked, this, &Tweb_properties_frm::Confirm);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

Tweb_properties_frm::~Tweb_properties_frm() = default;

void Tweb_properties_frm::LoadTextLink(const QString& text, const std::string& params, int pageType, int pageId,
                                       const std::string& pageFolder) {
  PageType = pageType;
  PageId = pageId;
  PageFolder = pageFolder;
  Dataset& pages = dm().tabWeb;
  const bool onPage = pages.Active() && !pages.IsEmpty();
  PageCharset = onPage ? GetPageCharset(pages) : 0;
  pageControl_main->setCurrentIndex(0);
  ed_urltext->setText(text);
  const TWebIni* settings = WebIni();
  UrlProps = std::make_unique<TM_Url_properties>(params, PageCharset, settings == nullptr || settings->UNICODE2);
  LoadUrlGroup();
  const int currentId = onPage ? pages.FieldByName("W_ID").AsInteger() : 0;
  if (ed_properties_url_uni->text() == "%URL=Detailpage%") {
    UrlProps->LinkId = currentId + 1;  // a detail page follows its list page
    FocusUrl();
    return;
  }
  if (UrlProps->LinkType == 1) RefreshInternalLink(currentId, params);
  if (ed_properties_url_uni->text().isEmpty()) ed_properties_url_uni->setText("http://");
  FocusUrl();
}

void Tweb_properties_frm::FocusUrl() {
  // The address is what a link is opened for: typing at once replaces it.
  ed_properties_url_uni->selectAll();
  ed_properties_url_uni->setFocus();
}

void Tweb_properties_frm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Sized and placed before the window system maps it: a window manager
  // that frames it afterwards then finds it on the screen. The picture's
  // panels scroll on a screen too low for them.
  KeepOnScreen(*this, *pageControl_main);
  if (!focusWidget() || !pageControl_main->isAncestorOf(focusWidget()))
    FocusFirstField(*this, *pageControl_main->currentWidget());
}

void Tweb_properties_frm::Confirm() {
  if (UrlProps) StoreUrlGroup();
  accept();
}

}  // namespace vlm::props
