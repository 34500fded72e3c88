/*
 * Pours the photo into the header pixels that share the centre pixel's colour, and derives a grey
 * mask from the header's alpha. Header and photo are both loaded before the first file is written,
 * so a failed load leaves the target folder untouched. FillKeyArea changes colours but keeps
 * alpha, so the mask is the same with or without a photo.
 */
#include "imaging/core/template_images/template_header.h"

#include <optional>

#include "foundation/core/files/folders/folder_entries.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {
namespace {

// Replaces the key-coloured pixels row by row with the photo's pixels,
// starting `inset` pixels into the photo so a larger photo is centred.
void FillKeyArea(Picture& header, const Picture& photo) {
  const int middleColumn = header.width() / 2;
  // Alpha is masked off, so key pixels match however transparent they are.
  const QRgb key = header.pixel(middleColumn, header.height() / 2) & 0x00FFFFFFu;
  const auto isKey = [&](QRgb pixel) { return (pixel & 0x00FFFFFFu) == key; };
  int keyRows = 0;
  for (int y = 0; y < header.height(); ++y) keyRows += isKey(header.pixel(middleColumn, y)) ? 1 : 0;
  // One inset serves both axes: a 300-row photo over 200 key rows skips 50 rows and 50 columns.
  const int inset = keyRows < photo.height() ? (photo.height() - keyRows) / 2 : 0;
  int keyRow = 0;
  for (int y = 0; y < header.height(); ++y) {
    QRgb* line = header.row(y);
    int keyColumn = 0;
    for (int x = 0; x < header.width(); ++x) {
      if (!isKey(line[x])) continue;
      // Key pixels are counted, not placed by x: those at x = 10, 11 and 20 take photo columns 0,
      // 1 and 2 plus the inset.
      const int px = keyColumn + inset, py = keyRow + inset;
      if (photo.contains(px, py)) line[x] = (photo.pixel(px, py) & 0x00FFFFFFu) | (line[x] & 0xFF000000u);
      ++keyColumn;
    }
    if (keyColumn > 0) ++keyRow;
  }
}

}  // namespace

void ComposeTemplateHeader(const std::string& sourceFolder, const std::string& targetFolder) {
  Picture header = LoadPicture(sourceFolder + "images/header.png");
  const std::string photoFile = sourceFolder + "images/header.jpg";
  std::optional<Picture> photo;
  if (IsFile(photoFile)) photo = LoadPicture(photoFile);

  Picture mask = NewBitmap(header.width(), header.height());
  for (int y = 0; y < header.height(); ++y) {
    QRgb* line = mask.row(y);
    for (int x = 0; x < header.width(); ++x) {
      const int grey = 255 - qAlpha(header.pixel(x, y));
      line[x] = qRgb(grey, grey, grey);
    }
  }
  if (photo) FillKeyArea(header, *photo);
  SavePicture(mask, targetFolder + "cti_0.map", PictureFormat::kGif);
  if (photo) SavePicture(header, targetFolder + "header.png", PictureFormat::kPng);
}

}  // namespace vlm
