// The item properties dialog. Today it edits a text's link: the text tab
// shows the link text and carries the URL group (address, target, link
// type, title and id). The caller fills the controls and reads them after OK.
#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vlm::props {

class Tweb_properties_frm : public QDialog {
  Q_OBJECT

 public:
  explicit Tweb_properties_frm(QWidget* parent = nullptr);
  // Fills the text tab and the URL group for a text link; an empty address
  // starts a new link of type "url" with no target.
  void LoadTextLink(const QString& text, const QString& url, int targetIndex, int linkTypeIndex, const QString& title,
                    const QString& id);

  QTabWidget* pageControl_main;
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
  // A link type whose address is fixed writes it into the URL edit.
  void LinkTypeChosen(int index);
};

}  // namespace vlm::props
