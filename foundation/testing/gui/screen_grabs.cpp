/*
 * Writes test pictures as PNG files into a folder fixed at build time, and judges whether a
 * picture shows anything by counting the pixels of each exact colour.
 */
#include "foundation/testing/gui/screen_grabs.h"

#include <QDir>
#include <algorithm>
#include <unordered_map>

#include "foundation/core/colours/qt_color.h"

namespace vlm::testing {

QString SaveTestScreen(const QImage& picture, const QString& name) {
  const QString folder = QStringLiteral(VLM_TEST_SCREENS_DIR);
  QDir().mkpath(folder);
  const QString file = folder + name + ".png";
  picture.save(file, "PNG");
  return file;
}

ColourStats MeasureColours(const QImage& picture) {
  // Converting to one 32-bit format lets each scan line be read as an array of QRgb, whatever
  // format the picture came in.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, int> counts;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) ++counts[line[x]];
  }
  ColourStats stats;
  stats.distinctColours = static_cast<int>(counts.size());
  int largest = 0;
  for (const auto& [colour, count] : counts) largest = std::max(largest, count);
  const double pixels = static_cast<double>(rgb.width()) * rgb.height();
  // An empty picture has no pixels to divide by; a share of 1.0 makes it count as blank.
  stats.largestShare = pixels > 0 ? largest / pixels : 1.0;
  return stats;
}

bool LooksDrawn(const QImage& picture) {
  const ColourStats stats = MeasureColours(picture);
  // In a 100 x 100 picture, 150 pixels off the background leave a share of 0.985, which is blank;
  // 300 leave 0.97, which is drawn.
  return stats.distinctColours > 1 && stats.largestShare < 0.98;
}

double Contrast(const QColor& a, const QColor& b) { return ContrastRatio(FromQColor(a), FromQColor(b)); }

}  // namespace vlm::testing
