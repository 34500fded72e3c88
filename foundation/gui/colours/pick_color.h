// Picking a colour in the colour dialog (color_dialog.h).
#pragma once
#include "foundation/core/colours/colours.h"

class QLineEdit;
class QPushButton;

namespace vlm {

// Starts from the colour box's colour (white when it reads "none"), or from
// `color` without a box. An opacity of -1 shows 100 with the slider
// disabled. OK gives the chosen colour and sets `opacity` to the slider's
// position; otherwise the result is clNone when the box read "none", else
// the start colour, and `opacity` is left alone.
TColor PickColor(QLineEdit* box, TColor color, int& opacity);
TColor PickColorWithPalette(TColor color, int& opacity);

// A colour box with its "Select Color" button: the button opens the colour
// dialog on the box's colour, and six hex digits or "none" typed into the
// box take effect at once.
void ConnectColorBox(QLineEdit* box, QPushButton* select);

}  // namespace vlm
