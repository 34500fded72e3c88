/*
 * Tests menu numbers as text.
 */
#include "shell/core/window/menu_visibility.h"

#include <string>

namespace vlm {

bool MenuItemVisible(long long helpContext, int appState) {
  // State 9 matches 190; state 12 matches 3120 but not 102.
  return std::to_string(helpContext).find(std::to_string(appState)) != std::string::npos;
}

}  // namespace vlm
