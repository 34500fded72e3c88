// The controls of the settings tab's rows: made from a row, filled from the
// row's shown value and read back into it.
#pragma once
#include <QWidget>
#include <functional>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "specialpages/core/settings_panel/setting_rows.h"

namespace vlm::sp_panel {

// A row's control with its caption, laid out as one cell of a toolbar;
// Changed runs on every change the user makes. kButton rows give a button.
QWidget* MakeRowCell(const SettingRow& row, QWidget* parent, const std::function<void()>& changed);

// The row's control (its objectName) inside Root; nullptr when missing.
QWidget* RowControl(QWidget* root, const SettingRow& row);
// The control with its caption.
QWidget* RowCell(QWidget* root, const SettingRow& row);
// A list's items as (stored, shown) pairs.
void FillRowItems(QWidget* root, const SettingRow& row, const std::vector<std::pair<QString, QString>>& items);

// A fixed list offers the first Count items of its row.
void LimitRowItems(QWidget* root, const SettingRow& row, int count);

// FallbackItem: what a list of the project shows when no item holds the value.
void ShowRowValue(QWidget* root, const SettingRow& row, const std::string& value, int fallbackItem = 0);
std::string RowValue(QWidget* root, const SettingRow& row);

// The limit combo shows "No Limit" (its first item) for 0, else the number.
void SetLimitCombo(class QComboBox* combo, int value);
int GetLimitCombo(const class QComboBox* combo);

}  // namespace vlm::sp_panel
