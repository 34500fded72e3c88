// The item properties dialog. It edits a text's link (the text tab shows
// the link text and carries the URL group: address, target, link type,
// title and id) or a picture with its link (the picture tab, which takes
// the URL group under its left column). The caller loads the item, shows
// the dialog and, after OK, reads the controls and UrlProps (url_group.cpp
// keeps the URL group).
#pragma once
#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/core/links/url_properties.h"
#include "properties/core/links/randomizer_edit_mode.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vlm {
struct ImageScaleSettings;
}

namespace vlm::props {

class BulletTab;
class FormFieldTab;
class ImageScaleTab;
class PictureTab;
class RuleTab;
struct FormFieldView;
struct PageTextEncoding;
struct PictureLoad;
struct RequestListEntries;

class Tweb_properties_frm : public QDialog {
  Q_OBJECT

 public:
  explicit Tweb_properties_frm(QWidget* parent = nullptr);
  ~Tweb_properties_frm() override;

  // Fills the text tab and the URL group for a text link. Params is the
  // link's parameter text, empty for a new link; PageFolder is the edited
  // page's folder ("" for the root, else "name/").
  void LoadTextLink(const QString& text, const std::string& params, int pageType, int pageId,
                    const std::string& pageFolder);

  // The URL group (url_group.cpp).
  void LoadUrlGroup();
  // Points an internal-page link at its page's current address and shows
  // the notice when that changed the URL box.
  void RefreshInternalLink(int currentPageId, const std::string& params);
  // Shows the linked page's path after the address; OK takes it away again.
  void ShowLinkPath(const std::string& path);
  // Writes the group back into UrlProps.
  void StoreUrlGroup();
  // The URL box's address without the page path.
  QString BareUrl() const;

  std::unique_ptr<TM_Url_properties> UrlProps;
  std::vector<int> LinkTypeCodes;
  int PageCharset = 0;
  int PageType = 0;
  int PageId = 0;
  std::string PageFolder;
  bool RandomizerMode = RandomizerEditMode();
  bool RandomizerCopy = false;    // a randomizer block's files go to "documents/"
  bool LinkPickerOption = false;  // the picker offers the mobile page's bookmarks

  // Shows the picture tab for a picture item and fills it and the URL
  // group from the item (web_properties_picture.cpp).
  void LoadPicture(const PictureLoad& load);

  // A bullet's alignment entry and spacing; a rule's colour (a colour
  // number), thickness, width and line style (web_properties_bullet_rule.cpp).
  void LoadBullet(int align, int hspace, int vspace);
  void LoadHorizontalRule(std::uint32_t colour, int lineWidth, int width, bool percent, int align,
                          const QString& style);

  // A form field, form or shop button, bookmark list or editable area
  // (web_properties_form.cpp).
  void LoadFormField(const FormFieldView& view, const PageTextEncoding& encoding,
                     const RequestListEntries& requestList);

  // A database picture's scale settings (web_properties_form.cpp).
  void LoadImageScale(const ImageScaleSettings& settings, int pageType);

  // A hidden form field's name and value (web_properties_hidden.cpp).
  void LoadHiddenField(const QString& name, const QString& value);

  QTabWidget* pageControl_main;
  // Made by their loaders.
  PictureTab* tab_Picture = nullptr;
  FormFieldTab* tab_formobject = nullptr;
  ImageScaleTab* tab_imagescale = nullptr;
  BulletTab* tab_bullet = nullptr;
  RuleTab* tab_break = nullptr;
  QLineEdit* ed_hiddenname = nullptr;
  QLineEdit* ed_hiddenvalue = nullptr;
  QLineEdit* ed_urltext;
  QWidget* panel_url;
  QLineEdit* ed_properties_url_uni;
  QComboBox* cmb_url_target;
  QComboBox* cb_linktype;
  QLineEdit* ed_urltitleW;
  QLineEdit* ed_urI_id;
  QLabel* lab_intlinkchanged;
  QLabel* lab_slidetitle;
  QLineEdit* ed_slidetitle;           // shown for pictures opening in a slide container
  QCheckBox* chb_slideshow_autorun;   // shown for a slideshow's start/stop picture
  QPushButton* btn_popup_properties;  // shown for the pop-up and multibox targets
  QPushButton* btn_urlEvents;
  QPushButton* btn_tooltips;
  QPushButton* btnOk;
  QPushButton* btnCancel;

 protected:
  // A picture or an object opens with its first field taking the keys, as a
  // link opens with its address.
  void showEvent(QShowEvent* event) override;

 private:
  // The mode's tab takes the text tab's place, without a tab bar.
  void ShowOnly(QWidget* tab, const QString& caption);
  // The URL box takes the keyboard with its text selected.
  void FocusUrl();
  void BuildUrlGroup(QWidget* parent);
  // Runs the chosen link type's action (url_group.cpp).
  void LinkTypeChosen(int index);
  // Picture, external-file and download links: the chosen file goes into
  // the web folder and its address into the URL box.
  void ChooseLinkedFile(int code);
  // The pop-up options follow the target; a picture link's pop-up takes the
  // picture's size.
  void TargetChanged(int index);
  // The link's event attributes: the picture tab's for a picture, else the
  // link record's.
  std::string& LinkEventsText();
  // "ToolTip": the tooltip call kept in the link's events.
  void EditLinkTooltip();
  // "Url Events": the link's event attributes in the events dialog.
  void EditUrlEvents();
  void Confirm();
};

}  // namespace vlm::props
