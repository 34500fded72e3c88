// A picture file of what a window part shows on the screen.
#pragma once
#include <QWidget>
#include <string>

namespace vlm {

// Grabs the control's client area less its rightmost 20 pixels (the scroll
// bar), resamples it to Width × Height when either is above 0, and saves it
// as the file's extension asks (JPEG at the quality for other than ".gif"
// and ".png"). Throws PictureError.
void SaveControlSnapshot(QWidget& control, const std::string& fileName, int height, int width, int jpegQuality);

}  // namespace vlm
