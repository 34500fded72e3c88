// Applies and stores a window's entry of the placement store
// (foundation/core/settings/form_placement.h); the key is the window's objectName.
#pragma once
#include <string>

class QWidget;

namespace vlm {

// Moves and sizes `window` from its stored entry, by the rules of
// DecidePlacement on the primary screen. A window counts as resizable unless
// its minimum and maximum sizes are equal. True when the stored state is
// "max" (the caller maximises the window itself).
bool RestoreFormPlacement(QWidget* window, int minHeight);
bool RestoreFormPlacement(QWidget* window, int minHeight, bool resizable);

// Stores the position of the window's frame and the size inside it with
// `state`; false when the store could not be written.
bool StoreFormPlacement(QWidget* window, const std::string& state);

}  // namespace vlm
