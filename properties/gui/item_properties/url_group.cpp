// The item properties dialog's URL group: filled from the link record,
// each link type's action, and OK writing it back.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPushButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/prompts.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/text/qt_strings.h"
#include "platform/dataset/dataset.h"
#include "properties/core/links/internal_link_refresh.h"
#include "properties/core/links/link_files.h"
#include "properties/core/links/link_types.h"
#include "properties/gui/html_editors/events_editor.h"
#include "properties/gui/item_properties/picture_tab.h"
#include "properties/gui/item_properties/web_properties_dialog.h"
#include "properties/core/links/popup_settings.h"
#include "properties/core/links/tooltip_call.h"
#include "properties/gui/link_picker/internal_link_picker.h"
#include "properties/gui/links/popup_dialogs.h"
#include "properties/gui/links/tooltip_dialog.h"
#include "site/core/pages/page_charset.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm::props {
namespace {

// Keeps the link record UrlProps and the group's controls in step. BuildUrlGroup makes the
// controls, LoadUrlGroup fills them from the record, the handlers change either side while the
// dialog is open, and StoreUrlGroup writes the controls back. The URL box may show a page path
// after the address; BareUrl strips it with the help of UrlProps->PagePath, so a handler that puts
// in a new address clears PagePath first. Link events are kept by the picture tab when there is
// one, else by the record.
bool UrlGroupPageIsProtected(Dataset& pages) {
  return pages.Active() && !pages.IsEmpty() && pages.HasField("W_PROTECT") &&
         pages.FieldByName("W_PROTECT").AsBoolean();
}

// Gives the row in the target list, so the order here must match the entries added in
// BuildUrlGroup: "_blank" is second in the array and gives row 2, "New Window". The viewer flag
// wins over the target text. An empty target gives row 0, and an unknown one -1, which
// LoadUrlGroup shows as typed text.
int UrlGroupTargetIndex(const TM_Url_properties& props) {
  if (props.IsViewerLink) return 5;  // "Slide Container"
  static const char* const kTargets[] = {"_top", "_blank", "_pop", "_self"};
  for (int i = 0; i < 4; ++i)
    if (props.Target == kTargets[i]) return i + 1;
  if (props.Target == "multibox") return 6;
  return props.Target.empty() ? 0 : -1;
}

// Only a picture fills a slide container: as the target list is entered, its
// entry 5 offers one for a picture's address and reads as a blank line
// otherwise.
class SlideEntryFollowsUrl : public QObject {
 public:
  // The target list is the parent and deletes the filter with itself. The URL box is only borrowed
  // and has to live as long; both are children of the same group box.
  SlideEntryFollowsUrl(QComboBox* targets, const QLineEdit* url) : QObject(targets), targets(targets), url(url) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const bool picture = IsWebImageFile(url->text().toStdString());
      targets->setItemText(5, picture ? "Slide Container" : "-----------");
    }
    // False lets the list handle the focus event as usual.
    return false;
  }

 private:
  QComboBox* targets;
  const QLineEdit* url;
};

}  // namespace

// Has to run once, before any load, because it appends to LinkTypeCodes. It does not place
// panel_url in a layout; that is left to the caller.
void Tweb_properties_frm::BuildUrlGroup(QWidget* parent) {
  panel_url = new QWidget(parent);
  panel_url->setObjectName("panel_url");
  auto* panelColumn = new QVBoxLayout(panel_url);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  auto* urlGroup = new QGroupBox("URL", panel_url);
  urlGroup->setObjectName("gb_urlproperties");
  auto* urlForm = new QFormLayout(urlGroup);
  ed_properties_url_uni = new QLineEdit(urlGroup);
  ed_properties_url_uni->setObjectName("ed_properties_url_uni");
  ed_properties_url_uni->setMinimumWidth(ed_properties_url_uni->fontMetrics().averageCharWidth() * 50);
  urlForm->addRow("Url", ed_properties_url_uni);
  cmb_url_target = new QComboBox(urlGroup);
  cmb_url_target->setObjectName("cmb_url_target");
  cmb_url_target->setEditable(true);
  // The row numbers are used elsewhere: TargetChanged tests 3 and 6, the slide filter rewrites 5,
  // LinkTypeChosen sets 0 and 4, and ChooseLinkedFile sets 6. A new entry in between would shift
  // them.
  cmb_url_target->addItems({" ", "Whole page", "New Window", "Popup", "Same Frame", "Slide Container", "Multibox"});
  cmb_url_target->setToolTip("Target for url. Leave it empty if you want replace current page.");
  cmb_url_target->installEventFilter(new SlideEntryFollowsUrl(cmb_url_target, ed_properties_url_uni));
  urlForm->addRow("Target", cmb_url_target);

  // The entries follow the edited page: logoff on a protected page, the
  // administrator page on the page kinds that have one.
  Dataset& pages = dm().tabWeb;
  const int pageType = pages.Active() && !pages.IsEmpty() ? pages.FieldByName("W_PAGETYPE").AsInteger() : 0;
  cb_linktype = new QComboBox(urlGroup);
  cb_linktype->setObjectName("cb_linktype");
  // Entry and code are added in step, so row n of the list has the code LinkTypeCodes[n]. The rows
  // differ from page to page, and a row alone does not tell the type.
  for (const LinkTypeEntry& type : LinkTypeEntries(UrlGroupPageIsProtected(pages), pageType)) {
    cb_linktype->addItem(QString::fromStdString(type.entry));
    LinkTypeCodes.push_back(type.code);
  }
  cb_linktype->setMaxVisibleItems(cb_linktype->count());
  urlForm->addRow("Link Type", cb_linktype);
  ed_urltitleW = new QLineEdit(urlGroup);
  ed_urltitleW->setObjectName("ed_urltitleW");
  urlForm->addRow("Title", ed_urltitleW);
  ed_urI_id = new QLineEdit(urlGroup);
  ed_urI_id->setObjectName("ed_urI_id");
  urlForm->addRow("ID", ed_urI_id);
  lab_intlinkchanged = new QLabel("Internal link is automatically updated! To save this change, click OK", urlGroup);
  lab_intlinkchanged->setObjectName("lab_intlinkchanged");
  lab_intlinkchanged->setWordWrap(true);
  lab_intlinkchanged->hide();
  urlForm->addRow(lab_intlinkchanged);
  // A slide's caption, for pictures that open in a slide container.
  lab_slidetitle = new QLabel("Slide Title", urlGroup);
  lab_slidetitle->setObjectName("lab_slidetitle");
  ed_slidetitle = new QLineEdit(urlGroup);
  ed_slidetitle->setObjectName("ed_slidetitle");
  urlForm->addRow(lab_slidetitle, ed_slidetitle);
  lab_slidetitle->hide();
  ed_slidetitle->hide();
  chb_slideshow_autorun = new QCheckBox("Slideshow autorun", urlGroup);
  chb_slideshow_autorun->setObjectName("chb_slideshow_autorun");
  chb_slideshow_autorun->hide();
  urlForm->addRow(chb_slideshow_autorun);
  auto* options = new QHBoxLayout;
  btn_urlEvents = new QPushButton("Url Events", urlGroup);
  btn_urlEvents->setObjectName("btn_urlEvents");
  options->addWidget(btn_urlEvents);
  btn_popup_properties = new QPushButton("Pop-Up Properties", urlGroup);
  btn_popup_properties->setObjectName("btn_popup_properties");
  btn_popup_properties->hide();
  btn_tooltips = new QPushButton("ToolTip", urlGroup);
  btn_tooltips->setObjectName("btn_tooltips");
  btn_tooltips->setToolTip("Add 'on mouse over' tooltip");
  options->addWidget(btn_popup_properties);
  options->addWidget(btn_tooltips);
  options->addStretch();
  urlForm->addRow(options);
  panelColumn->addWidget(urlGroup);
  // activated comes only from the user's choice, so filling the list on load opens no picker. The
  // target's currentIndexChanged also comes from setCurrentIndex, which keeps the options button
  // right when code changes the target.
  connect(cb_linktype, &QComboBox::activated, this, &Tweb_properties_frm::LinkTypeChosen);
  connect(cmb_url_target, &QComboBox::currentIndexChanged, this, &Tweb_properties_frm::TargetChanged);
  connect(btn_popup_properties, &QPushButton::clicked, this, [this] {
    if (UrlProps) EditLinkWindowOptions(this, btn_popup_properties, cmb_url_target->currentIndex() == 6, *UrlProps);
  });
  connect(btn_tooltips, &QPushButton::clicked, this, &Tweb_properties_frm::EditLinkTooltip);
  connect(btn_urlEvents, &QPushButton::clicked, this, &Tweb_properties_frm::EditUrlEvents);
}

// Gives a reference, so callers edit the kept text in place. Without a picture tab UrlProps must
// be set; both callers test it first.
std::string& Tweb_properties_frm::LinkEventsText() {
  // A picture's effects change its link's events too; the picture tab keeps them.
  if (tab_Picture) return tab_Picture->LinkEvents;
  return UrlProps->Events;
}

void Tweb_properties_frm::TargetChanged(int index) {
  const bool options = (index == 3 || index == 6) && !(UrlProps && UrlProps->IsViewerLink);
  btn_popup_properties->setVisible(options);
  btn_popup_properties->setText(index == 6 ? "MULTIBOX PROPERTIES" : "POPUP PROPERTIES");
  const QString url = BareUrl();
  const TWebIni* settings = WebIni();
  if (!options || !UrlProps || !settings || !url.startsWith("../extimages/")) return;
  // The window opens at the picture's own size.
  const QSize size = QImageReader(Q(settings->ProjectFolder() + "web/extimages/") + url.mid(13)).size();
  if (size.isValid()) UrlProps->PopParams = PopParamsWithSize(UrlProps->PopParams, size.width(), size.height());
}

void Tweb_properties_frm::EditLinkTooltip() {
  const TWebIni* settings = WebIni();
  if (!UrlProps || !settings) return;
  // Comes before the call is read, since clearing a picture effect rewrites the same link events.
  if (tab_Picture && !tab_Picture->MakeRoomForTooltip()) return;
  const TooltipPlace place{.projectFolder = settings->ProjectFolder(),
                           .pageFolder = PageFolder,
                           .charset = PageCharset,
                           .randomizerEditMode = RandomizerMode};
  std::string& events = LinkEventsText();
  std::string call = TooltipCallOf(events);
  switch (EditTooltip(this, place, call, btn_tooltips)) {
    case TooltipAnswer::kSave: events = WithTooltipCall(events, call); break;
    case TooltipAnswer::kClear: events = WithTooltipCall(events, ""); break;
    case TooltipAnswer::kCancel: break;
  }
}

void Tweb_properties_frm::EditUrlEvents() {
  if (!UrlProps) return;
  const TWebIni* settings = WebIni();
  Tweb_events_frm editor(this);
  // With no settings the editor is told to use Unicode.
  editor.EventsCharset = {PageCharset, settings == nullptr || settings->UNICODE2};
  std::string& events = LinkEventsText();
  editor.SetEventsText(events);
  editor.adjustSize();
  PlaceUnder(editor, *btn_urlEvents);
  if (editor.exec() != QDialog::Accepted) return;
  events = Trim(editor.GetEventsText());
  // Events need an address to hang on.
  if (!Trim(events).empty() && BareUrl().isEmpty()) ed_properties_url_uni->setText("javascript:void(0);");
}

// Needs UrlProps set; the loader makes the record first.
void Tweb_properties_frm::LoadUrlGroup() {
  const TM_Url_properties& props = *UrlProps;
  const int target = UrlGroupTargetIndex(props);
  if (target >= 0)
    cmb_url_target->setCurrentIndex(target);
  else
    cmb_url_target->setEditText(QString::fromStdString(props.Target));
  // Called directly because the signal stays silent when the row does not change. The address is
  // set only afterwards, so with a still empty URL box this sets the button and leaves the
  // record's PopParams alone.
  TargetChanged(cmb_url_target->currentIndex());
  ed_properties_url_uni->setText(Q(DecodePageText(props.Url, PageCharset)));
  // A stored type outside this page's list falls back to the first row.
  cb_linktype->setCurrentIndex(props.LinkType >= 0 && props.LinkType < cb_linktype->count() ? props.LinkType : 0);
  ed_urltitleW->setText(Q(props.Title));
  ed_urI_id->setText(Q(props.Id));
  lab_slidetitle->setVisible(props.IsViewerLink);
  ed_slidetitle->setVisible(props.IsViewerLink);
  if (props.IsViewerLink)
    ed_slidetitle->setText(Q(DecodePageText(UrlDecode(ExtractBetween(props.Caption, "&CAPTION=", "&")), PageCharset)));
}

// Reads the address from the URL box, so it runs after LoadUrlGroup and before a page path is
// shown there. LinkId is set even when the address is unchanged; an id of 0 shows no path.
void Tweb_properties_frm::RefreshInternalLink(int currentPageId, const std::string& params) {
  const std::string folder = RandomizerMode ? "rnd/" : PageFolder;
  const RefreshedInternalLink link =
      RefreshInternalLinkText(dm(), currentPageId, folder, params, ed_properties_url_uni->text().toStdString());
  UrlProps->LinkId = link.pageId;
  if (link.changed) {
    ed_properties_url_uni->setText(Q(link.url));
    lab_intlinkchanged->show();
  }
  if (link.pageId != 0 && MainWebTree()) ShowLinkPath(MainWebTree()->GetNodePath(link.pageId, "/"));
}

void Tweb_properties_frm::ShowLinkPath(const std::string& path) {
  // Taken before PagePath is overwritten, as BareUrl needs the old path to strip it. With the path
  // "Home/Shop" the box then reads "a.html  [Home/Shop]".
  const QString bare = BareUrl();
  UrlProps->PagePath = path;
  if (!path.empty()) ed_properties_url_uni->setText(bare + "  [" + Q(path) + "]");
}

QString Tweb_properties_frm::BareUrl() const {
  const std::string text = ed_properties_url_uni->text().toStdString();
  return Q(UrlProps ? WithoutLinkPath(text, UrlProps->PagePath) : text);
}

// Fills the record from the controls, apart from the target, which is only tidied in its box and
// stays there to be read.
void Tweb_properties_frm::StoreUrlGroup() {
  TM_Url_properties& props = *UrlProps;
  // The path has to leave the box while PagePath still holds it; cleared first, the path would be
  // stored as part of the address.
  ed_properties_url_uni->setText(BareUrl());
  props.PagePath.clear();
  props.Url = EncodePageText(ed_properties_url_uni->text().toStdString(), PageCharset);
  props.Id = ed_urI_id->text().toStdString();
  props.Title = ed_urltitleW->text().toStdString();
  // A typed target is one name: a double quote would end the stored value.
  cmb_url_target->setEditText(cmb_url_target->currentText().remove('"'));
  // This is the list's row, not its code from LinkTypeCodes, and LoadUrlGroup reads it back as a
  // row.
  props.LinkType = cb_linktype->currentIndex();
  if (props.IsViewerLink) {
    const std::string caption = EncodePageText(ed_slidetitle->text().toStdString(), PageCharset);
    // Escaped because loading reads the caption up to the next "&": a plain one inside the text
    // would cut it short.
    props.Caption = "&CAPTION=" + EscapeNonWordChars(caption, "%") + "&";
  }
}

// Turns the row into its code. Types that need a choice or an answer return from their own branch,
// and giving none leaves the address as it was; the rest take a fixed address.
void Tweb_properties_frm::LinkTypeChosen(int index) {
  if (index < 0 || index >= static_cast<int>(LinkTypeCodes.size()) || !UrlProps) return;
  const int code = LinkTypeCodes[static_cast<size_t>(index)];
  if (code == link_code::kInternalPage) {
    if (AppState() != kProjectBound) return;
    QString link = BareUrl(), caption;
    if (!SelectInternalLink(this, cb_linktype, LinkPickerOption, RandomizerMode, *UrlProps, link, caption)) return;
    UrlProps->PagePath.clear();
    ed_properties_url_uni->setText(link);
    if (cmb_url_target->currentIndex() < 0) cmb_url_target->setCurrentIndex(4);
    // A link with a "%" in it is shown without a page path.
    if (!link.contains('%') && MainWebTree()) ShowLinkPath(MainWebTree()->GetNodePath(UrlProps->LinkId, "/"));
    return;
  }
  if (code == link_code::kMailto) {
    const QString address = AskName("Recipient e-mail address:", {}, {});
    if (address.isEmpty()) return;
    UrlProps->PagePath.clear();
    ed_properties_url_uni->setText("mailto:" + address);
    return;
  }
  if (code == link_code::kPicture || code == link_code::kExternalFile || code == link_code::kFileDownload) {
    ChooseLinkedFile(code);
    return;
  }
  std::string fixed = FixedLinkTypeUrl(code);
  if (code == link_code::kLogoff) {
    Dataset& pages = dm().tabWeb;
    const bool onPage = pages.Active() && !pages.IsEmpty();
    // The login page comes from the page's ICON field, and is 0 with no current page or no such
    // field.
    const int loginPage = onPage && pages.HasField("ICON") ? pages.FieldByName("ICON").AsInteger() : 0;
    const LogoffLink logoff =
        MakeLogoffLink(UrlGroupPageIsProtected(pages), loginPage, onPage ? pages.FieldByName("W_ID").AsInteger() : 0);
    if (!logoff.message.empty()) ShowMessage(logoff.message);
    fixed = logoff.url;
  }
  // Codes below 7 stop here, with address and target untouched.
  if (code < 7) return;
  // A type without a fixed address keeps the one in the box, but its target still goes back to the
  // blank entry.
  if (!fixed.empty()) {
    UrlProps->PagePath.clear();
    ed_properties_url_uni->setText(Q(fixed));
  }
  cmb_url_target->setCurrentIndex(0);
}

void Tweb_properties_frm::ChooseLinkedFile(int code) {
  TWebIni* settings = WebIni();
  if (!settings || AppState() != kProjectBound) return;
  const QString start = Q(settings->LAST_SINGLEIMAGESFOLDER);
  const QString chosen =
      code == link_code::kPicture
          ? SelectPictureFile(this, start, "Graphics(*.jpeg;*.jpg;*.gif)|*.jpeg;*.jpg;*.gif|All(*.*)|*.*")
          : SelectFile(start, this, "Select File", {}, false);
  if (chosen.isEmpty()) return;
  const std::string file = chosen.toStdString();
  LinkedFile linked;
  if (code == link_code::kPicture) {
    linked = CopyLinkedPicture(settings->ProjectFolder(), file);
  } else {
    // Handed over as a callback, so the question appears only if CopyLinkedFile calls it.
    const auto askZip = [] {
      return AskYesNo(
          "If you want to make sure a link to a file initiates a download instead of rendering the file, you should "
          "ZIP the file. Do you want this file is zipped?");
    };
    linked = CopyLinkedFile(settings->ProjectFolder(), RandomizerMode ? "rnd/" : PageFolder, file, code,
                            RandomizerMode && RandomizerCopy, askZip);
  }
  // Message and address are looked at separately: a warning can come with a usable address, while
  // an empty address leaves the box as it was.
  if (!linked.message.empty()) ShowMessage(linked.message, kIconWarning);
  if (linked.url.empty()) return;
  UrlProps->PagePath.clear();
  ed_properties_url_uni->setText(Q(linked.url));
  // Set after the address, so that when the row changes TargetChanged finds the new picture in the
  // box and takes its size.
  if (code == link_code::kPicture) cmb_url_target->setCurrentIndex(6);  // "Multibox"
}

}  // namespace vlm::props
