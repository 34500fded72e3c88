// A style's name becomes a CSS class name: a blank typed into its field
// turns into "_" where the caret is.
#pragma once

class QLineEdit;

namespace vlm {

void TurnTypedBlanksIntoUnderscores(QLineEdit* field);

}  // namespace vlm
