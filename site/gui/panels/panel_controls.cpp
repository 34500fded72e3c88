/*
 * Creates pick lists and the Help button, and changes a combo box's items or selection from code.
 * SetItems, SelectItem and SelectText block the combo's signals while they work, so handlers do
 * not take a fill for a user's choice. Call SetItems before selecting, because clearing the list
 * drops the selection.
 */
#include "site/gui/panels/panel_controls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "foundation/core/web/product_links.h"

namespace vlm {
namespace {

// Typed characters would pick an item by its first letter; a pick list only
// changes by a choice from its list (arrow keys still move through it).
class DiscardTypedKeys final : public QObject {
 public:
  using QObject::QObject;
  // Returning true swallows the key. Arrow keys carry no text and pass through; Space counts as
  // printable and is dropped too.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      if (!text.isEmpty() && text.at(0).isPrint()) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QComboBox* PickList(QWidget* parent, const char* objectName, const std::vector<std::string>& items) {
  auto* combo = Named(new QComboBox(parent), objectName);
  combo->setEditable(false);
  // The combo is the filter's parent, so both are deleted together.
  combo->installEventFilter(new DiscardTypedKeys(combo));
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

void AddHelpButton(QWidget& buttonColumn, long long helpEntry) {
  auto* help = Named(new QPushButton("Help", &buttonColumn), "Action1");
  // Help goes before the column's last item: with three items, at index 2. An empty column gives
  // -1, which Qt treats as an append.
  if (auto* column = qobject_cast<QVBoxLayout*>(buttonColumn.layout())) column->insertWidget(column->count() - 1, help);
  QObject::connect(help, &QPushButton::clicked, [helpEntry] { OpenHelpEntry(0, helpEntry); });
  // window() is evaluated now, so the column must already be inside its dialog for F1 to work
  // throughout that dialog.
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), buttonColumn.window());
  QObject::connect(key, &QShortcut::activated, help, &QPushButton::click);
}

}  // namespace vlm
