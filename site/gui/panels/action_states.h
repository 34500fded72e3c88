// Sets the main window's actions from the action states the project panels
// work out, finding each action by its object name; an action the window
// does not have is skipped.
#pragma once
#include "site/core/dialogs/project_panels.h"

class QObject;

namespace vlm {

void ApplyActionStates(QObject& window, const ActionStates& states);

}  // namespace vlm
