/*
 * Turns a picture into a square colour image with a transparency mask and lays both out as the
 * bytes of a one-image icon file. BitmapToIcon settles the size and the mask, EncodeIcon produces
 * the bytes, and the save functions write them. Mask entry y * size + x belongs to the colour
 * pixel at x, y, so an IconImage built elsewhere must have size * size mask entries.
 */
#include "imaging/core/favicon/icon_file.h"

#include <QPainter>

#include "imaging/core/pictures/colour_quantizer.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {
namespace {

constexpr int kLargeIcon = 32, kSmallIcon = 16;
constexpr int kPaletteEntries = 256;
constexpr int kHeaderSize = 40;
// The 6-byte directory and one 16-byte entry put the image at offset 22; a second entry would move
// it.
constexpr std::uint32_t kImageOffset = 6 + 16;

// Writes the low byte first whatever the machine's byte order, as the icon format needs: 0x1234
// goes out as 34 12.
void PutWord(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void PutLong(std::string& out, std::uint32_t value) {
  PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
  PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

// Bitmap rows are padded to whole 32-bit units: 16 pixels at 1 bit need 2 bytes but take 4, and 32
// pixels at 8 bits take exactly 32.
int RowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) & ~31) / 8; }

}  // namespace

IconImage BitmapToIcon(const Picture& bitmap) {
  if (bitmap.isEmpty()) throw PictureError({}, "Bitmap image is not valid");
  // Both sides must be 16 for the small icon; a 16 × 20 picture gets the large one.
  const int size = bitmap.width() == kSmallIcon && bitmap.height() == kSmallIcon ? kSmallIcon : kLargeIcon;
  IconImage icon;
  icon.colour = NewBitmap(size, size);
  {
    // The inner block ends the painter before the pixels are read and changed directly below.
    QPainter painter(&icon.colour.image);
    painter.drawImage(0, 0, bitmap.image);
  }
  // Sampled after drawing, so a picture with fewer than 32 rows has the white filling in this
  // corner, and white becomes the transparent colour. It is kept as a copy because the loop
  // blackens the corner itself.
  const QRgb transparent = icon.colour.pixel(0, size - 1);
  icon.mask.assign(static_cast<std::size_t>(size) * size, false);
  for (int y = 0; y < size; ++y) {
    QRgb* line = icon.colour.row(y);
    for (int x = 0; x < size; ++x) {
      if (line[x] != transparent) continue;
      icon.mask[static_cast<std::size_t>(y) * size + x] = true;
      // Windows combines the colour with the background where the mask is set; black leaves the
      // background unchanged.
      line[x] = qRgb(0, 0, 0);
    }
  }
  return icon;
}

std::string EncodeIcon(const IconImage& icon) {
  const int size = icon.size();
  const IndexedPicture indexed = IndexPicture(
      icon.colour, kPaletteEntries, [&](int x, int y) { return icon.mask[static_cast<std::size_t>(y) * size + x]; });
  const int colourRow = RowBytes(size, 8), maskRow = RowBytes(size, 1);
  // For a 32 × 32 icon: 40 + 1024 + (32 + 4) * 32 = 2216 bytes. The total must match what is
  // appended below, because the directory entry states it.
  const std::uint32_t imageBytes =
      kHeaderSize + kPaletteEntries * 4 + static_cast<std::uint32_t>((colourRow + maskRow) * size);

  std::string out;
  PutWord(out, 0);  // reserved
  PutWord(out, 1);  // type: icon
  PutWord(out, 1);  // one image
  out += static_cast<char>(size);
  out += static_cast<char>(size);
  out += static_cast<char>(8);  // colour count as planes × bits per pixel
  out += '\0';
  PutWord(out, 0);  // planes
  PutWord(out, 0);  // bit count
  PutLong(out, imageBytes);
  PutLong(out, kImageOffset);

  PutLong(out, kHeaderSize);
  PutLong(out, static_cast<std::uint32_t>(size));
  PutLong(out, static_cast<std::uint32_t>(size * 2));  // colour and mask
  PutWord(out, 1);                                     // planes
  PutWord(out, 8);                                     // bits per pixel
  PutLong(out, 0);                                     // no compression
  PutLong(out, static_cast<std::uint32_t>(colourRow * size));
  PutLong(out, 0);
  PutLong(out, 0);
  PutLong(out, kPaletteEntries);
  PutLong(out, 0);
  for (int i = 0; i < kPaletteEntries; ++i) {
    // A shorter palette is filled up with black, since the header and the byte count both promise
    // 256 entries.
    const QRgb entry = i < static_cast<int>(indexed.palette.size()) ? indexed.palette[static_cast<std::size_t>(i)] : 0;
    out += static_cast<char>(qBlue(entry));
    out += static_cast<char>(qGreen(entry));
    out += static_cast<char>(qRed(entry));
    out += '\0';
  }
  for (int y = size - 1; y >= 0; --y) {
    std::string row(static_cast<std::size_t>(colourRow), '\0');
    for (int x = 0; x < size; ++x)
      row[static_cast<std::size_t>(x)] = static_cast<char>(indexed.indices[static_cast<std::size_t>(y) * size + x]);
    out += row;
  }
  for (int y = size - 1; y >= 0; --y) {
    std::string row(static_cast<std::size_t>(maskRow), '\0');
    // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
    for (int x = 0; x < size; ++x)
      if (icon.mask[static_cast<std::size_t>(y) * size + x])
        row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    out += row;
  }
  return out;
}

void SaveIconToFile(const IconImage& icon, const std::string& fileName) {
  SavePictureBytes(fileName, EncodeIcon(icon));
}

void SaveBitmapAsIcon(const Picture& bitmap, const std::string& fileName) {
  try {
    SaveIconToFile(BitmapToIcon(bitmap), fileName);
  } catch (const PictureError& error) {
    // An error that already names a file passes on unchanged; one from BitmapToIcon names none and
    // gets the icon's name here.
    if (!error.file().empty()) throw;
    throw PictureError(fileName, error.what());
  }
}

}  // namespace vlm
