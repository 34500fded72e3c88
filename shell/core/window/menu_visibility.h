// The hidden main menu's items show by program state: an item is visible
// exactly when the decimal text of AppState occurs in the decimal text of its
// help-context number (after binding: when that number holds a 9).
#pragma once

namespace vlm {

bool MenuItemVisible(long long helpContext, int appState);

}  // namespace vlm
