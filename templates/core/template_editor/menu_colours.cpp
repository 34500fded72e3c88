/*
 * Reads, changes and restores the three colour bands of a menu picture. RecolourMenuImage draws
 * from the backup each time, so repeated changes do not add up, while ReadMenuBandColours looks at
 * the picture as it is now. A PictureError ends here as black or false and does not reach the
 * caller.
 */
#include "templates/core/template_editor/menu_colours.h"

#include <cmath>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_alpha.h"

namespace vlm {

std::string MenuImageBackupPath(const std::string& image) {
  // A dot counts only behind the last slash: "img.d/mb" has no extension and becomes
  // "img.d/mb.def".
  const size_t dot = image.rfind('.');
  const size_t slash = image.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return image + ".def";
  return image.substr(0, dot) + ".def" + image.substr(dot);
}

std::array<TColor, 3> ReadMenuBandColours(const std::string& image) {
  try {
    const ThirdsColors thirds = GetPngThirdsColors(LoadPicture(image));
    return {thirds.top, thirds.middle, thirds.bottom};
  } catch (const PictureError&) {
    return {clBlack, clBlack, clBlack};
  }
}

bool RecolourMenuImage(const std::string& image, const std::array<std::optional<TColor>, 3>& bandColours) {
  const std::string backup = MenuImageBackupPath(image);
  // An existing backup is kept, as the picture may have been recoloured since it was made.
  if (!IsFile(backup) && !CopyFileTo(image, backup)) return false;
  try {
    Picture picture = LoadPicture(backup);
    const ThirdsColors own = GetPngThirdsColors(picture);
    const int height = picture.height();
    // The last band takes what rounding leaves: a height of 100 gives a band of 33 and the rows 0
    // to 32, 33 to 65 and 66 to 99.
    const int band = static_cast<int>(std::lround(height / 3.0));
    const TColor read[3] = {own.top, own.middle, own.bottom};
    const int first[3] = {0, band, 2 * band};
    const int last[3] = {band - 1, 2 * band - 1, height - 1};
    for (int k = 0; k < 3; ++k)
      if (bandColours[k]) TintPngRows(picture, *bandColours[k], first[k], last[k], read[k]);
    return SavePictureByExtension(image, picture, 90);
  } catch (const PictureError&) {
    return false;
  }
}

bool SaveShownMenuImage(const std::string& image, const Picture& shown) {
  const std::string extension = LowerAscii(ExtractFileExt(image));
  if ((extension != ".png" && extension != ".gif") || shown.isEmpty()) return false;
  try {
    SavePictureByExtension(image, shown, 90);  // false only when the file held it already
    return true;
  } catch (const PictureError&) {
    return false;
  }
}

bool RestoreMenuImage(const std::string& image) {
  const std::string backup = MenuImageBackupPath(image);
  return IsFile(backup) && CopyFileOver(backup, image);
}

}  // namespace vlm
