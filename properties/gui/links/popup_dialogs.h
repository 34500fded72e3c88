// The link window options of the URL group: "Popup Settings" (the pop-up's
// size, title and closing time) and "MultiBox Settings" (auto-size, size
// and group). Each loads from and stores into the link record.
#pragma once
#include <QDialog>

#include "content/core/links/url_properties.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vlm::props {

class Tweb_popup_frm : public QDialog {
  Q_OBJECT

 public:
  explicit Tweb_popup_frm(QWidget* owner);
  void LoadParams(const TM_Url_properties& props);
  void StoreParams(TM_Url_properties& props) const;

  QLineEdit* ed_popwidth;
  QLineEdit* ed_popheight;
  QLineEdit* ed_poptitle;
  QCheckBox* chb_closeafter;
  QLineEdit* ed_popseconds;
  QPushButton* btn_save;
};

class Tweb_multibox_frm : public QDialog {
  Q_OBJECT

 public:
  explicit Tweb_multibox_frm(QWidget* owner);
  void LoadParams(const TM_Url_properties& props);
  void StoreParams(TM_Url_properties& props) const;

  QCheckBox* chb_autosize;
  QLineEdit* ed_mbwidth;
  QLineEdit* ed_mbheight;
  QLineEdit* ed_mbgroup;
  QPushButton* btn_save;
  QPushButton* btn_cancel;
};

// Opens the dialog the target asks for (Multibox: the multibox one) below
// Anchor and stores it into Props after Save; true then.
bool EditLinkWindowOptions(QWidget* owner, QWidget* anchor, bool multibox, TM_Url_properties& props);

}  // namespace vlm::props
