// Pictures of what a GUI test showed: saved under the build folder's
// test-screens/ for people to look at, and measured so a test can tell a
// real picture from a blank one.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>

namespace vlm::testing {

// Saves the picture as test-screens/<name>.png; returns the file's path.
QString SaveTestScreen(const QImage& picture, const QString& name);

struct ColourStats {
  int distinctColours = 0;
  double largestShare = 0;  // of the most frequent colour, 0..1
};
ColourStats MeasureColours(const QImage& picture);

// More than one colour, and no colour covering nearly all of it.
bool LooksDrawn(const QImage& picture);

// The contrast of two colours as the web's accessibility rules measure it, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

}  // namespace vlm::testing
