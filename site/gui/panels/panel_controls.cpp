#include "site/gui/panels/panel_controls.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace vlm {

QComboBox* PickList(QWidget* parent, const char* objectName, const std::vector<std::string>& items) {
  auto* combo = Named(new QComboBox(parent), objectName);
  combo->setEditable(false);
  SetItems(*combo, items);
  return combo;
}

void SetItems(QComboBox& combo, const std::vector<std::string>& items) {
  const QSignalBlocker quiet(&combo);
  combo.clear();
  for (const std::string& item : items) combo.addItem(Q(item));
}

void SelectItem(QComboBox& combo, int item) {
  const QSignalBlocker quiet(&combo);
  combo.setCurrentIndex(item >= 0 && item < combo.count() ? item : -1);
}

void SelectText(QComboBox& combo, const std::string& text) {
  const QSignalBlocker quiet(&combo);
  const int found = combo.findText(Q(text));
  combo.setCurrentIndex(found);
  if (found < 0 && combo.isEditable()) combo.setEditText(Q(text));
}

}  // namespace vlm
