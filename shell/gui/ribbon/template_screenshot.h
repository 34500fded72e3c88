// The template's preview picture taken from the page shown in the browser
// (a double click on the mode-button panel, a command link in page text):
// saved into the project, shown on the ribbon, and offered to the installed
// template too.
#pragma once

class QWidget;

namespace vlm {

// Saves a 400 x 237 JPEG of the browser as the project's template screenshot,
// shows it as the template's picture and asks whether the installed
// template's picture follows. False when no project is open or the picture
// could not be written (the user is told).
bool SaveTemplateScreenshot(QWidget& browser);

}  // namespace vlm
