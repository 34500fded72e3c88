// A drop-down list that says when its list closes, the moment the property
// panels take a choice as made.
#pragma once
#include <QAbstractItemView>
#include <QComboBox>
#include <string>
#include <vector>

namespace vlm::props {

class ClosingCombo : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;
  // Only a list that was open closes: hiding the combo (a folded row, a
  // closing window) hides no list.
  void hidePopup() override {
    const bool wasOpen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen) emit closed();
  }

  // Selects the item equal to text; without one, an editable list shows
  // the text as typed and a fixed list selects nothing.
  void ShowValue(const QString &text) {
    const int index = findText(text, Qt::MatchExactly);
    setCurrentIndex(index);
    if (index < 0 && isEditable()) setEditText(text);
  }

  // Replaces the items, keeping the text shown.
  void FillItems(const std::vector<std::string> &items) {
    const QString text = currentText();
    clear();
    for (const std::string &item : items) addItem(QString::fromStdString(item));
    ShowValue(text);
  }

 signals:
  void closed();
};

}  // namespace vlm::props
