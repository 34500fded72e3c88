// One setting of a kind's tab changed from what the tab shows after New
// Page to another value a user can give it, set in the tab's state as its
// control or editor would leave it.
#pragma once
#include <string>

#include "specialpages/core/settings_panel/panel_state.h"

namespace vlm::testing {

// The name a setting goes by in the tests' tables: its key, or for the
// labels the tab's labels editor.
std::string SettingName(const sp_panel::SettingRow& row);

// Whether the row is a setting a user changes (not a command of the tab,
// nor a value the tab computes when it saves).
bool IsUserSetting(const sp_panel::SettingRow& row);

// Changes the row's value in Tab to one other than the loaded one; false
// when the row offers no other value.
bool ChangeSetting(const sp_panel::SettingRow& row, sp_panel::PanelState& tab);

}  // namespace vlm::testing
