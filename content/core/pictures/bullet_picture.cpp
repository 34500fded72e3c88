/*
 * Cuts one square tile out of the bullet strip, encodes it as PNG once and writes the same bytes
 * to one or two files.
 */
#include "content/core/pictures/bullet_picture.h"

#include <algorithm>
#include <filesystem>

#include "content/core/export/export_context.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_crop.h"

namespace vlm {

namespace {
constexpr int kTileSize = 13;
}

bool WriteBulletPicture(const ExportContext& context, int bulletNo, const std::string& fileName,
                        const std::string& copyName) {
  const std::string strip = context.project.programFolder + "bmp/bullets.png";
  if (!std::filesystem::exists(strip)) return false;
  Picture source;
  try {
    source = LoadPicture(strip);
  } catch (const PictureError&) {
    return false;
  }
  // Bullet 5 is tile 2 and starts at x = 26; numbers below 3 stay on tile 0.
  int left = std::max(0, bulletNo - 3) * kTileSize;
  // A number past the end of the strip is refused before a file is touched.
  if (left + kTileSize > source.width()) return false;
  Picture tile = NewTransparentPng(kTileSize, kTileSize);
  // The tile has an alpha channel, so the source gets one before the copy.
  if (!source.hasAlpha()) AddAlpha(source);
  CopyPngRect(source, tile, PictureRect{left, 0, left + kTileSize - 1, kTileSize - 1});
  const std::string bytes = EncodePicture(tile, PictureFormat::kPng);
  SavePictureBytes(fileName, bytes);
  if (!copyName.empty()) SavePictureBytes(copyName, bytes);
  return true;
}

}  // namespace vlm
