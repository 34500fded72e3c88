// Whether a dialog that just opened takes the keys a user types at once.
#pragma once
#include <QString>

class QWidget;

namespace vlm::testing {

// "class 'title': keys go to …" when the dialog has a field to type into but
// the keys it got as it opened go elsewhere (nowhere, or one of its buttons);
// "" when they land in a field or the dialog has nothing to type into.
QString OpeningFocusFault(QWidget& dialog);

}  // namespace vlm::testing
