// A table cell's background picture lives in the site's extimages folder;
// when a page is read the file is put there from the project's picture
// cache, or the stock picture stands in, and the editor shows it.
#pragma once
#include <optional>
#include <string>

#include "document/core/document.h"

namespace vlm {

// Folders end with "/". Gives the picture of the cell's background file, or
// none when the cell has none, its name is not a single file name, or no file
// could be found. Throws FileError when a found picture cannot be copied.
std::optional<richdoc::Graphic> ReadCellBackground(const std::string& projectFolder, const std::string& programFolder,
                                                   const richdoc::CellProperties& cell);

}  // namespace vlm
