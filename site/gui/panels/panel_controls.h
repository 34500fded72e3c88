// Small helpers the project panels and dialogs share: pick lists that take
// no typed characters, and selecting an item by index or text.
#pragma once
#include <QString>
#include <string>
#include <vector>

#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/text/qt_strings.h"

class QComboBox;
class QWidget;

namespace vlm {

// A combo box that only takes a choice from its items.
QComboBox* PickList(QWidget* parent, const char* objectName, const std::vector<std::string>& items = {});
// Replaces the items, keeping the combo's signals quiet.
void SetItems(QComboBox& combo, const std::vector<std::string>& items);
// Selects the item (-1 or out of range: no selection), without signals.
void SelectItem(QComboBox& combo, int item);
// Selects the item with that text; an editable combo shows the text when none has it.
void SelectText(QComboBox& combo, const std::string& text);

// A "Help" button under the dialog's Ok and Cancel (F1 as well) opening the
// online help entry.
void AddHelpButton(QWidget& buttonColumn, long long helpEntry);

}  // namespace vlm
