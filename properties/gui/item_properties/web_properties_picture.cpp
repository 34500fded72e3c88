// The picture mode of the item properties dialog: the picture tab replaces
// the text tab and takes the URL group, which shows the picture's link.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "content/core/links/url_properties.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/dataset/dataset.h"
#include "properties/gui/item_properties/picture_tab.h"
#include "properties/gui/item_properties/web_properties_dialog.h"
#include "site/core/table/tdm.h"

namespace vlm::props {
namespace {

// 0 plain link; 1 slideshow controls; 2 slideshow picture; 3 named
// slideshow; 4 lightbox picture; 5 viewer picture.
int PictureLinkMode(const std::string& params) {
  // The first match wins, so the order counts: parameters with "javascript" and "Next(" give 1
  // even if "CUSTOMLIB=lightbox" follows. The word "javascript" alone is not enough.
  if (ContainsNoCase(params, "javascript") &&
      (ContainsNoCase(params, "Next(") || ContainsNoCase(params, "Prev(") || ContainsNoCase(params, "RunShow(sl")))
    return 1;
  if (ContainsNoCase(params, "&SLIDESHOW=true")) return 2;
  // From here on the tests are case-sensitive, unlike the two above.
  if (params.find("SLIDESHOWNAME") != std::string::npos) return 3;
  if (params.find("CUSTOMLIB=lightbox") != std::string::npos) return 4;
  if (params.find("CUSTOMLIB=zivuziriv") != std::string::npos) return 5;
  return 0;
}

}  // namespace

// Qt's removeTab takes the page out without deleting it, so the text tab lives on as a hidden
// child. Should it be out already, indexOf gives -1 and removeTab does nothing.
void Tweb_properties_frm::ShowOnly(QWidget* tab, const QString& caption) {
  if (QWidget* text = pageControl_main->findChild<QWidget*>("tab_text"))
    pageControl_main->removeTab(pageControl_main->indexOf(text));
  pageControl_main->addTab(tab, caption);
  pageControl_main->setCurrentWidget(tab);
  pageControl_main->tabBar()->hide();
}

void Tweb_properties_frm::LoadPicture(const PictureLoad& load) {
  tab_Picture = new PictureTab(pageControl_main);
  ShowOnly(tab_Picture, "Picture");
  tab_Picture->leftColumn->addWidget(panel_url);
  tab_Picture->leftColumn->addStretch();

  PageCharset = load.encoding.charset;
  PageFolder = load.pageFolder;
  // Built before the steps below, which read LinkType and Events from it.
  UrlProps = std::make_unique<TM_Url_properties>(load.params, load.encoding.charset, load.encoding.utf8);
  LoadUrlGroup();
  if (UrlProps->LinkType == 1) {
    Dataset& pages = dm().tabWeb;
    // Page id 0 stands for no current record, when the table is closed or empty.
    RefreshInternalLink(pages.Active() && !pages.IsEmpty() ? pages.FieldByName("W_ID").AsInteger() : 0, load.params);
  }
  // Gives the tab a way to put a do-nothing link into an empty URL field; a link already there
  // stays. It is set before Load, so it is in place while the tab loads.
  tab_Picture->needsLink = [this] {
    if (ed_properties_url_uni->text().isEmpty()) ed_properties_url_uni->setText("javascript:void(0);");
  };
  tab_Picture->Load(load, UrlProps->Events);

  // Taken from the loaded parameters, not from the URL field, so a link filled in by needsLink has
  // no influence.
  const int linkMode = PictureLinkMode(load.params);
  tab_Picture->LinkMode = linkMode;
  if (linkMode != 0) {
    setWindowTitle(linkMode == 1 ? "Slideshow Controls properties" : "Slideshow image properties");
    for (QWidget* control : std::initializer_list<QWidget*>{ed_properties_url_uni, cmb_url_target, cb_linktype,
                                                            tab_Picture->cmb_imageEffects, ed_urI_id})
      control->setEnabled(false);
  }
  // The start/stop picture of a slideshow: stop.gif while it runs by itself.
  if (linkMode == 1 && ContainsNoCase(load.params, "RunShow(sl")) {
    // Mode 1 also covers the "Next(" and "Prev(" controls; for these the check box is left as it
    // is.
    chb_slideshow_autorun->show();
    chb_slideshow_autorun->setChecked(tab_Picture->ImageFile == "stop.gif");
  }
  btn_tooltips->setEnabled(linkMode <= 2);
  // isHidden keeps an earlier hide of the button in force, while isVisible would also be false as
  // long as the dialog is not on screen. Modes 1, 2, 4 and 5 hide it in addition.
  tab_Picture->btn_map->setVisible(!tab_Picture->btn_map->isHidden() && (linkMode == 0 || linkMode == 3));
}

}  // namespace vlm::props
