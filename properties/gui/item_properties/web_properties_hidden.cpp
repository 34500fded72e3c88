// The hidden form field mode of the item properties dialog.
#include <QFormLayout>
#include <QLineEdit>

#include "properties/gui/item_properties/web_properties_dialog.h"

namespace vlm::props {

// The two edits are kept in members so that their text can still be reached after this returns.
// The tab is only a local pointer, since Qt's parent tree owns it and the edits inside it.
void Tweb_properties_frm::LoadHiddenField(const QString& name, const QString& value) {
  auto* tab = new QWidget(pageControl_main);
  tab->setObjectName("tab_hiddenField");
  auto* form = new QFormLayout(tab);
  ed_hiddenname = new QLineEdit(name, tab);
  ed_hiddenname->setObjectName("ed_hiddenname");
  form->addRow("Name", ed_hiddenname);
  ed_hiddenvalue = new QLineEdit(value, tab);
  ed_hiddenvalue->setObjectName("ed_hiddenvalue");
  form->addRow("Value", ed_hiddenvalue);
  ShowOnly(tab, "Hidden Field");
  setWindowTitle("Hidden Field Properties");
}

}  // namespace vlm::props
