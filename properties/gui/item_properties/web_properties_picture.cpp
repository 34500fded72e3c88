// The picture mode of the item properties dialog: the picture tab replaces
// the text tab and takes the URL group, which shows the picture's link.
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "content/core/links/url_properties.h"
#include "foundation/core/text/search/text_search.h"
#include "properties/gui/item_properties/picture_tab.h"
#include "properties/gui/item_properties/web_properties_dialog.h"

namespace vlm::props {
namespace {

// The target list's entry for a link's stored target; -1 for a target the
// list does not offer.
int PictureLinkTargetEntry(const std::string& target, const std::string& params) {
  if (target.empty()) return 0;
  if (target == "_top") return 1;
  if (target == "_blank") return 2;
  if (target == "_pop") return ContainsNoCase(params, "SLIDESHOW=TRUE") ? 5 : 3;
  if (target == "_self") return 4;
  if (target == "multibox") return 6;
  return -1;
}

// 0 plain link; 1 slideshow controls; 2 slideshow picture; 3 named
// slideshow; 4 lightbox picture; 5 viewer picture.
int PictureLinkMode(const std::string& params) {
  if (ContainsNoCase(params, "javascript") &&
      (ContainsNoCase(params, "Next(") || ContainsNoCase(params, "Prev(") || ContainsNoCase(params, "RunShow(sl")))
    return 1;
  if (ContainsNoCase(params, "&SLIDESHOW=true")) return 2;
  if (params.find("SLIDESHOWNAME") != std::string::npos) return 3;
  if (params.find("CUSTOMLIB=lightbox") != std::string::npos) return 4;
  if (params.find("CUSTOMLIB=zivuziriv") != std::string::npos) return 5;
  return 0;
}

}  // namespace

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

  const TM_Url_properties link(load.params, load.encoding.charset, load.encoding.utf8);
  UrlProps = std::make_unique<TM_Url_properties>(link);  // the link types act on it
  PageCharset = load.encoding.charset;
  ed_properties_url_uni->setText(QString::fromStdString(link.Url));
  const int target = PictureLinkTargetEntry(link.Target, load.params);
  if (target >= 0) cmb_url_target->setCurrentIndex(target);
  else cmb_url_target->setCurrentText(QString::fromStdString(link.Target));
  if (link.LinkType >= 0 && link.LinkType < cb_linktype->count()) cb_linktype->setCurrentIndex(link.LinkType);
  ed_urltitleW->setText(QString::fromStdString(link.Title));
  ed_urI_id->setText(QString::fromStdString(link.Id));
  tab_Picture->needsLink = [this] {
    if (ed_properties_url_uni->text().isEmpty()) ed_properties_url_uni->setText("javascript:void(0);");
  };
  tab_Picture->Load(load, link.Events);

  const int linkMode = PictureLinkMode(load.params);
  tab_Picture->LinkMode = linkMode;
  if (linkMode != 0) {
    setWindowTitle(linkMode == 1 ? "Slideshow Controls properties" : "Slideshow image properties");
    for (QWidget* control : std::initializer_list<QWidget*>{ed_properties_url_uni, cmb_url_target, cb_linktype,
                                                            tab_Picture->cmb_imageEffects, ed_urI_id})
      control->setEnabled(false);
  }
  tab_Picture->btn_map->setVisible(!tab_Picture->btn_map->isHidden() && (linkMode == 0 || linkMode == 3));
}

}  // namespace vlm::props
