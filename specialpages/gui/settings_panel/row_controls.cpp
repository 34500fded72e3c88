/*
 * Makes the widgets for setting rows, fills them and reads them back as text. MakeRowCell names
 * each control after its row, and the other functions find it again by that name below a given
 * root, so no pointers are kept. ShowRowValue and RowValue are a pair: both go by the widget's
 * type first and the row's kind second, and a change to how one treats a kind needs the same
 * change in the other. A list must have its items before its value is shown, since most values are
 * shown by selecting an item.
 */
#include "specialpages/gui/settings_panel/row_controls.h"

#include <QComboBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "foundation/core/text/numbers/number_text.h"
#include "specialpages/core/settings_panel/panel_state.h"

namespace vlm::sp_panel {
namespace {

// The length is passed along because a string_view need not end in a zero.
QString RowQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QToolButton* MakeRowSwitch(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

QComboBox* MakeRowCombo(const SettingRow& row, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(RowQString(row.objectName));
  combo->addItems(RowQString(row.items).split('|', Qt::SkipEmptyParts));
  // A list with a source is not editable: its value is read from the selected item's data, which
  // typed text would not have.
  combo->setEditable(row.kind == RowKind::kLimit || row.kind == RowKind::kQuotedText ||
                     (row.kind == RowKind::kItemText && row.source.empty()));
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return combo;
}

}  // namespace

void SetLimitCombo(QComboBox* combo, int value) {
  // Zero selects the first item. For another number the selection is cleared first, so that no
  // item stays current behind the typed text: 25 gives index -1 and the text "25".
  if (value == 0 && combo->count() > 0) {
    combo->setCurrentIndex(0);
    return;
  }
  combo->setCurrentIndex(-1);
  combo->setEditText(QString::number(value));
}

int GetLimitCombo(const QComboBox* combo) { return LimitValue(combo->currentText().toStdString()); }

// Switches and buttons carry their own caption and are returned bare; the other kinds come wrapped
// in a "cell_" widget with a label or switch beside the control. RowCell relies on that naming,
// and callers cast the result for button kinds to QToolButton.
QWidget* MakeRowCell(const SettingRow& row, QWidget* parent, const std::function<void()>& changed) {
  const QString caption = RowQString(row.caption);
  const QString name = RowQString(row.objectName);
  if (row.kind == RowKind::kSwitch) {
    QToolButton* button = MakeRowSwitch(name, caption, parent);
    // The clicked signal comes from the user only; setChecked does not send it, so showing a value
    // is not taken for an edit.
    QObject::connect(button, &QToolButton::clicked, parent, changed);
    return button;
  }
  // The callback is not connected here, since pressing a button changes no value by itself. The
  // caller connects the command.
  if (row.kind == RowKind::kButton || row.kind == RowKind::kLabels) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setAutoRaise(true);
    return button;
  }
  auto* cell = new QWidget(parent);
  cell->setObjectName("cell_" + name);
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  if (row.kind == RowKind::kScaleWidth) {
    QToolButton* scale = MakeRowSwitch(name + "_scale", caption, cell);
    auto* width = new QSpinBox(cell);
    width->setObjectName(name);
    width->setRange(row.minimum, row.maximum);
    // The switch stands for "a width above 0".
    QObject::connect(scale, &QToolButton::clicked, cell, [width, changed](bool on) {
      // Switching on puts 120 in the box, or the nearest value in the row's range. That already
      // runs the callback through valueChanged when the number moves; the direct call covers a
      // number that stays the same.
      width->setValue(on ? 120 : 0);
      changed();
    });
    // No loop arises between the two: setChecked sends no clicked signal, so the switch follows
    // the number without setting it again.
    QObject::connect(width, &QSpinBox::valueChanged, cell, [scale](int value) { scale->setChecked(value > 0); });
    QObject::connect(width, &QSpinBox::valueChanged, cell, changed);
    layout->addWidget(scale);
    layout->addWidget(width);
    return cell;
  }
  if (!caption.isEmpty()) layout->addWidget(new QLabel(caption, cell));
  switch (row.kind) {
    case RowKind::kLimit:
    case RowKind::kItemIndex:
    case RowKind::kItemValue:
    case RowKind::kItemId:
    case RowKind::kItemText:
    case RowKind::kQuotedText: {
      if (row.kind == RowKind::kQuotedText && row.items.empty()) {
        auto* edit = new QLineEdit(cell);
        edit->setObjectName(name);
        QObject::connect(edit, &QLineEdit::textEdited, cell, changed);
        layout->addWidget(edit);
        break;
      }
      QComboBox* combo = MakeRowCombo(row, cell);
      // An "id|text" list keeps its stored id until the user picks an item.
      if (row.kind == RowKind::kItemId)
        QObject::connect(combo, &QComboBox::activated, cell,
                         [combo] { combo->setProperty("storedId", combo->currentData()); });
      // Connected after the storedId handler on purpose. Qt calls the slots in the order of
      // connection, so the callback already finds the new id.
      QObject::connect(combo, &QComboBox::activated, cell, changed);
      // Typing does not send activated, so an editable list needs the signal of its line edit too.
      if (combo->isEditable()) QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, cell, changed);
      layout->addWidget(combo);
      break;
    }
    case RowKind::kNumber: {
      auto* number = new QSpinBox(cell);
      number->setObjectName(name);
      number->setRange(row.minimum, row.maximum);
      // Unlike textEdited and activated, valueChanged is also sent when code sets the number. The
      // callback must itself tell filling from editing.
      QObject::connect(number, &QSpinBox::valueChanged, cell, changed);
      layout->addWidget(number);
      break;
    }
    default: {
      auto* edit = new QLineEdit(cell);
      edit->setObjectName(name);
      edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 22);
      QObject::connect(edit, &QLineEdit::textEdited, cell, changed);
      if (row.kind == RowKind::kAddress) {
        // Red while the address looks unset; saving stores it all the same.
        auto check = [edit] {
          edit->setStyleSheet(AddressLooksUnset(edit->text().toStdString()) ? "QLineEdit { background: #FFB4B4; }"
                                                                            : QString());
        };
        // This uses textChanged where the callback uses textEdited, so an address put in by
        // ShowRowValue is coloured as well.
        QObject::connect(edit, &QLineEdit::textChanged, cell, check);
      }
      layout->addWidget(edit);
      break;
    }
  }
  return cell;
}

QWidget* RowCell(QWidget* root, const SettingRow& row) {
  if (row.objectName.empty()) return nullptr;
  if (auto* cell = root->findChild<QWidget*>("cell_" + RowQString(row.objectName))) return cell;
  return RowControl(root, row);
}

// The old choice is lost with the old items and signals are held back meanwhile, so the caller has
// to show the value again afterwards.
void FillRowItems(QWidget* root, const SettingRow& row, const std::vector<std::pair<QString, QString>>& items) {
  auto* combo = qobject_cast<QComboBox*>(RowControl(root, row));
  if (!combo) return;
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const auto& [data, text] : items) combo->addItem(text, data);
}

QWidget* RowControl(QWidget* root, const SettingRow& row) {
  // The search goes through all levels below the root, so controls inside a pop-up that is a child
  // of the page are found too.
  return row.objectName.empty() ? nullptr : root->findChild<QWidget*>(RowQString(row.objectName));
}

void LimitRowItems(QWidget* root, const SettingRow& row, int count) {
  auto* combo = qobject_cast<QComboBox*>(RowControl(root, row));
  const QStringList items = RowQString(row.items).split('|', Qt::SkipEmptyParts);
  // A list that already has the right length is left alone and keeps its choice. A count above the
  // row's own items is cut to them: 5 of "a|b|c" means 3.
  if (!combo || combo->count() == std::min(count, static_cast<int>(items.size()))) return;
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(items.mid(0, count));
}

void ShowRowValue(QWidget* root, const SettingRow& row, const std::string& value, int fallbackItem) {
  QWidget* control = RowControl(root, row);
  if (!control) return;
  if (auto* button = qobject_cast<QToolButton*>(control)) {
    button->setChecked(ParseBoolExpr(value));
  } else if (auto* number = qobject_cast<QSpinBox*>(control)) {
    number->setValue(ParseInt(value, 0));
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (row.kind == RowKind::kLimit) {
      SetLimitCombo(combo, ParseInt(value, 0));
    } else if (row.kind == RowKind::kItemIndex || row.kind == RowKind::kItemValue) {
      // A number past the end shows the last item: 5 in a list of three selects index 2.
      combo->setCurrentIndex(std::min(ParseInt(value, 0), combo->count() - 1));
    } else if (row.kind == RowKind::kItemId) {
      // Id 0 is the first item; another id its own item, or none.
      combo->setProperty("storedId", QString::fromStdString(value));
      const int item = combo->findData(QString::fromStdString(value));
      combo->setCurrentIndex(item >= 0 ? item : (value == "0" ? 0 : -1));
    } else if (!row.source.empty()) {
      // Lists of the project are found by what they store.
      const int item = combo->findData(QString::fromStdString(value));
      // The fallback is held to the last item, which gives -1, no selection, for an empty list.
      combo->setCurrentIndex(item >= 0 ? item : std::min(fallbackItem, combo->count() - 1));
    } else {
      // An editable list takes any text here; a fixed one changes only when an item has exactly
      // this text.
      combo->setCurrentText(QString::fromStdString(value));
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(QString::fromStdString(value));
  }
}

std::string RowValue(QWidget* root, const SettingRow& row) {
  QWidget* control = RowControl(root, row);
  if (!control) return {};
  if (auto* button = qobject_cast<QToolButton*>(control)) return button->isChecked() ? "TRUE" : "FALSE";
  if (auto* number = qobject_cast<QSpinBox*>(control)) return std::to_string(number->value());
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (row.kind == RowKind::kLimit) return std::to_string(GetLimitCombo(combo));
    // With nothing selected the index is -1, which is stored as 0, the first item.
    if (row.kind == RowKind::kItemIndex || row.kind == RowKind::kItemValue)
      return std::to_string(std::max(0, combo->currentIndex()));
    // Read from the property and not from the selection, so an id that no item holds comes back
    // unchanged: "42" shows nothing selected and is still returned as "42".
    if (row.kind == RowKind::kItemId) return combo->property("storedId").toString().toStdString();
    if (!row.source.empty()) return combo->currentData().toString().toStdString();
    return combo->currentText().toStdString();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
  return {};
}

}  // namespace vlm::sp_panel
