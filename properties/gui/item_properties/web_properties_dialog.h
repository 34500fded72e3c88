// The item properties dialog. It edits a text's link (the text tab shows
// the link text and carries the URL group: address, target, link type,
// title and id) or a picture with its link (the picture tab, which takes
// the URL group under its left column). The caller fills the controls and
// reads them after OK.
#pragma once
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vlm::props {

class BulletTab;
class PictureTab;
class RuleTab;
struct PictureLoad;

class Tweb_properties_frm : public QDialog {
  Q_OBJECT

 public:
  explicit Tweb_properties_frm(QWidget* parent = nullptr);
  // Fills the text tab and the URL group for a text link; an empty address
  // starts a new link of type "url" with no target.
  void LoadTextLink(const QString& text, const QString& url, int targetIndex, int linkTypeIndex, const QString& title,
                    const QString& id);

  // Shows the picture tab for a picture item and fills it and the URL
  // group from the item (web_properties_picture.cpp).
  void LoadPicture(const PictureLoad& load);

  // A bullet's alignment entry and spacing; a rule's colour (a colour
  // number), thickness, width and line style (web_properties_bullet_rule.cpp).
  void LoadBullet(int align, int hspace, int vspace);
  void LoadHorizontalRule(std::uint32_t colour, int lineWidth, int width, bool percent, int align,
                          const QString& style);

  // A hidden form field's name and value (web_properties_hidden.cpp).
  void LoadHiddenField(const QString& name, const QString& value);

  QTabWidget* pageControl_main;
  // Made by their loaders.
  PictureTab* tab_Picture = nullptr;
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
  QPushButton* btnOk;
  QPushButton* btnCancel;

 private:
  // The mode's tab takes the text tab's place, without a tab bar.
  void ShowOnly(QWidget* tab, const QString& caption);
  // A link type whose address is fixed writes it into the URL edit.
  void LinkTypeChosen(int index);
};

}  // namespace vlm::props
