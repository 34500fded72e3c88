/*
 * Finds the picture file behind a table cell's background and loads it with its format and size.
 * The site's extimages folder is asked first, and a missing file is filled in from the project's
 * images folder or, failing that, from the program's stock pictures. Since the copy stays in
 * extimages, a later read of the same name finds it there and skips the search.
 */
#include "content/core/cells/cell_background.h"

#include <filesystem>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {

namespace {

// The error_code overload does not throw; a path that cannot be examined counts as missing.
bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

void CopyOrFail(const std::string& source, const std::string& target) {
  if (!CopyFileTo(source, target)) throw FileError("cannot copy picture", target, "copy from " + source + " failed");
}

}  // namespace

std::optional<richdoc::Graphic> ReadCellBackground(const std::string& projectFolder, const std::string& programFolder,
                                                   const richdoc::CellProperties& cell) {
  const std::string& name = cell.backgroundImageFileName;
  // The name is appended to folder paths below, for writing as well as reading, so it has to be a
  // single entry name before it is used.
  if (name.empty() || !IsSingleEntryName(name)) return std::nullopt;
  const std::string file = projectFolder + "web/extimages/" + name;
  if (!Exists(file)) {
    const std::string cached = projectFolder + "images/" + name;
    // The stock picture is chosen by extension, so "Photo.PNG" looks for "bmp/dummy.png". It is
    // copied under the cell's own name.
    const std::string stock = programFolder + "bmp/dummy" + LowerAscii(ExtractFileExt(name));
    if (Exists(cached))
      CopyOrFail(cached, file);
    else if (Exists(stock))
      CopyOrFail(stock, file);
    else
      return std::nullopt;
  }
  richdoc::Graphic graphic;
  const std::string ext = LowerAscii(ExtractFileExt(file));
  // The format follows the extension alone; anything but .gif and .png is labelled jpeg.
  graphic.format = ext == ".gif" ? "gif" : ext == ".png" ? "png" : "jpeg";
  // A file whose size cannot be read gives no picture, although a copy made above remains in
  // place.
  if (!ReadPictureSize(file, graphic.width, graphic.height)) return std::nullopt;
  graphic.bytes = LoadBinaryFile(file);
  return graphic;
}

}  // namespace vlm
