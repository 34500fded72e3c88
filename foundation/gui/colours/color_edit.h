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

// The box's colour as six hex digits: the typed digits when the text is a
// whole colour (a leading "#" dropped), else the swatch's colour; empty when
// the text is empty or "none", or the swatch has no colour.
QString GetColorEditValue(const QLineEdit* box);

// While a user types: a whole colour, "none" or an empty text paints the
// swatch, and the text under the caret stays as typed.
void ShowTypedColour(QLineEdit* box);

// When force is set or the colour differs from the box's: the box takes the
// colour; clNone and clWindowText show "none" in white, any other colour its
// hex code in black or white, whichever reads better on it.
void SetColorEdit(QLineEdit* box, TColor color, bool force);

// Removes a leading "#" the user typed or pasted, keeping the caret on the
// same digit; true when there was one.
bool DropTypedHash(QLineEdit* box);

// Wires a box so that what the user types follows DropTypedHash and
// ShowTypedColour.
void FollowTypedColour(QLineEdit* box);

// No colour: clNone, the text "none", a white font.
void ClearColorEdit(QLineEdit* box);

}  // namespace vlm
