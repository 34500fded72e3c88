// The main window's Mobile Pages command: the style dialog of the project's
// generation of mobile pages, whose Ok stores the new look.
#pragma once

class QWidget;

namespace vlm {

void ShowMobilePagesStyle(QWidget* parent);

}  // namespace vlm
