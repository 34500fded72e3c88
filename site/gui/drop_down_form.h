// Placing drop-down forms beside their control and marking address boxes,
// on the screen the control is shown on.
#pragma once
#include <string_view>

class QLineEdit;
class QWidget;

namespace vlm {

// Moves Form just below Control (or above it, right-aligned, where the
// screen's available area ends).
void PositionDropDownForm(const QWidget& control, QWidget& form);
// Colours the box red while its text begins with neither prefix, else gives
// it its normal base colour.
void MarkEditByPrefix(QLineEdit& edit, std::string_view firstPrefix, std::string_view secondPrefix);

}  // namespace vlm
