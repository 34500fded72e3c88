// The one routine through which every picture of a page export gets its file:
// named after the picture item or numbered, copied from the project's picture
// cache, written from the document's picture data, converted to a web
// format, or, for a picture that was not found when the page loaded, only
// recorded in the project's missing-files list.
#pragma once
#include <string>

#include "document/core/graphic.h"

namespace vlm {

class ExportContext;

struct PictureFileRequest {
  const richdoc::Graphic* graphic = nullptr;
  std::string itemName;      // "pics\a b.png|caption": a path relative to Folder; empty: numbered
  std::string imagesPrefix;  // put before numbered names ("12-", "../documents/", "bullet6")
  std::string folder;        // the export folder, ends with "/"
  bool missing = false;      // no file of the name was found when the page loaded
  bool webFormat = true;     // false: the export writes BMP files
};

// Writes the picture's file when needed and gives the location the page
// writes for it. Throws FileError or PictureError naming the file when a file
// cannot be written; a picture that cannot be converted is recorded as missing.
std::string SavePictureFile(ExportContext& context, const PictureFileRequest& request);

}  // namespace vlm
