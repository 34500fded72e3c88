// The template's preview picture taken from the page shown in the browser:
// a double click on the mode-button panel saves it into the project and
// offers to update the installed template's picture too.
#pragma once

class QWidget;

namespace vlm {

// Saves a 400 x 237 JPEG of the browser as the project's template screenshot
// and asks whether the installed template's picture follows. False when no
// project is open or the picture could not be written (the user is told).
bool SaveTemplateScreenshot(QWidget& browser);

}  // namespace vlm
