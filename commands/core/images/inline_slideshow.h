// The pieces of an inline slideshow (a main view picture that shows the
// slides, with back, next and start/stop controls under it, and a table of
// thumbnails around it) as page items the images plugin puts at the caret.
#pragma once
#include <string>

#include "commands/core/images/slideshow_table.h"
#include "document/core/document.h"

namespace vlm {

// The number of the page's main view ("name=mainview" + N in a tag or in
// markup); "" when the page has none.
std::string MainViewNumberIn(const std::string& snapshot);

// The main view's tag: its name, and the id that starts it by itself.
std::string MainViewTag(const std::string& n, bool autorun);

// A two-row table: the main view across the top, the back, next and
// start/stop pictures (from ImagesFolder, named as the slideshow copies
// them) and the slideshow's caption macro below.
richdoc::Item SlideshowControlsTable(richdoc::Item mainView, const std::string& n, bool autorun,
                                     const std::string& imagesFolder, int bestWidth,
                                     const richdoc::SharedStyleSheet& styles);

// The thumbnail table with its main view cells merged into one.
richdoc::Item SlideshowThumbnailTable(const SlideshowTableLayout& layout, int bestWidth,
                                      const richdoc::SharedStyleSheet& styles);

// The cell of the K-th thumbnail: the K-th cell outside the main view in
// reading order; false when the table has no such cell.
bool ThumbnailCell(const SlideshowTableLayout& layout, int k, int& row, int& column);

}  // namespace vlm
