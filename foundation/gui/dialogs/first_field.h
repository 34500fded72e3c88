// Which control of a dialog takes the keys as it opens.
#pragma once

class QWidget;

namespace vlm {

// Gives the keys to the first control inside Area, in the window's tab
// order, that is shown, enabled and takes Tab: a field to type into or to
// choose in before any button, a button only where Area has nothing else.
// False when nothing in Area takes the keys.
bool FocusFirstField(QWidget& window, const QWidget& area);

}  // namespace vlm
