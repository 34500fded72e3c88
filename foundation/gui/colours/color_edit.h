// Colour boxes: line edits used as swatches. The box's base colour is its
// colour, its text the colour's hex code (or "none"), its text colour chosen
// to stay readable. The colour value itself is kept on the box, so that "no
// colour" survives.
#pragma once
#include <QString>

#include "foundation/core/colours/colours.h"

class QLineEdit;

namespace vlm {

// The box's colour; clWindow for a box that was never given one.
TColor ColorEditColor(const QLineEdit* box);

// The box's text; empty when it is empty or "none".
QString GetColorEditValue(const QLineEdit* box);

// When force is set or the colour differs from the box's: the box takes the
// colour; clNone and clWindowText show "none" in white, any other colour its
// hex code in OppositeColor.
void SetColorEdit(QLineEdit* box, TColor color, bool force);

// No colour: clNone, the text "none", a white font.
void ClearColorEdit(QLineEdit* box);

}  // namespace vlm
