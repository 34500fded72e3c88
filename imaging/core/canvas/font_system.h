// Drawing text needs Qt's font system, which lives in a QGuiApplication.
#pragma once
#include <QImage>

namespace vlm {

// Makes a QGuiApplication on the offscreen platform when the program has none
// (the headless build, tests). Throws PictureError when a non-GUI Qt
// application exists, as text cannot be drawn then.
void EnsureFontSystem();

// Pictures take the screen's 96 dots per inch, so point sizes give the pixel
// sizes the templates were designed for (a new QImage assumes 72).
void SetScreenResolution(QImage& image);

}  // namespace vlm
