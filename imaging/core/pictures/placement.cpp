/*
 * Computes where a picture goes inside an area and paints picture files onto a bitmap there, or
 * tiles them across it.
 */
#include "imaging/core/pictures/placement.h"

#include <QPainter>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/numbers/numbers.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {
namespace {

constexpr int kMargin = 10;

int Half(int value) { return static_cast<int>(RoundHalfEvenToInt(value / 2.0)); }

}  // namespace

void GetPlacement(int position, int width, int height, int& x, int& y, int pictureHeight, int pictureWidth) {
  // The position splits into column (position % 3) and row (position / 3): 5 is right column,
  // middle row. In an area 100 wide, a picture 30 wide then starts at 100 - 30 - 10 = 60.
  if (position >= 0 && position <= 8) {
    switch (position % 3) {
      case 0: x = kMargin; break;
      case 1: x = Half(width) - Half(pictureWidth); break;
      default: x = width - pictureWidth - kMargin; break;
    }
    switch (position / 3) {
      case 0: y = kMargin; break;
      case 1: y = Half(height) - Half(pictureHeight); break;
      default: y = height - pictureHeight - kMargin; break;
    }
  }
  // Runs for every position, including those that keep the caller's x and y. A picture larger than
  // the area gets a negative corner: 120 in 100 starts at -20, so its right end shows.
  if (x + pictureWidth > width) x = width - pictureWidth;
  if (y + pictureHeight > height) y = height - pictureHeight;
}

void DrawPngAt(Picture& bitmap, const std::string& fileName, int position) {
  if (bitmap.isEmpty() || !IsFile(fileName)) return;
  const Picture png = LoadPicture(fileName);
  QPainter painter(&bitmap.image);
  if (position == 9) {
    // The bound is inclusive to cover a partial last tile: 250 / 100 is 2, so columns 0 to 2 are
    // drawn. Whatever passes the edge is clipped by the painter.
    for (int column = 0; column <= bitmap.width() / png.width(); ++column)
      for (int row = 0; row <= bitmap.height() / png.height(); ++row)
        painter.drawImage(column * png.width(), row * png.height(), png.image);
    return;
  }
  // Starting values for positions outside 0 to 9, which therefore draw at the top left.
  int x = 0, y = 0;
  GetPlacement(position, bitmap.width(), bitmap.height(), x, y, png.height(), png.width());
  painter.drawImage(x, y, png.image);
}

}  // namespace vlm
