/*
 * Builds the page items of an inline slideshow and finds the number that ties them together. That
 * number goes into the main view's name and id, the script calls of the three control pictures and
 * the caption macro, so MainViewTag and SlideshowControlsTable have to be given the same n. The
 * thumbnail table is made from a planned layout, and ThumbnailCell walks that same layout to tell
 * where a thumbnail goes.
 */
#include "commands/core/images/inline_slideshow.h"

#include "commands/core/tables/table_inserts.h"
#include "document/core/item_tag.h"
#include "document/core/table_ops.h"
#include "editor/core/input/dropped_files.h"
#include <cctype>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

std::string MainViewNumberIn(const std::string& snapshot) {
  const std::string lower = LowerAscii(snapshot);
  // The quoted spelling is tried first, and a marker with no digit after it falls through to the
  // next. At most nine digits are taken, so the number fits a 32-bit int;
  // "&name=mainview12&id=mainview12" gives "12".
  for (const char* marker : {"name=\"mainview", "name=mainview"}) {
    const size_t at = lower.find(marker);
    if (at == std::string::npos) continue;
    size_t end = at + std::string_view(marker).size();
    const size_t start = end;
    while (end < lower.size() && end - start < 9 && std::isdigit(static_cast<unsigned char>(lower[end]))) ++end;
    if (end > start) return snapshot.substr(start, end - start);
  }
  return {};
}

std::string MainViewTag(const std::string& n, bool autorun) {
  return "&name=mainview" + n + (autorun ? "&id=arunmainview" : "&id=mainview") + n;
}

namespace {

richdoc::Item ControlPicture(const std::string& imagesFolder, const std::string& name, const std::string& tag) {
  richdoc::Item item = richdoc::PictureItem(name);
  // A template without control pictures leaves the picture without its graphic.
  if (IsFile(imagesFolder + name))
    if (std::optional<richdoc::Graphic> graphic = editor::LoadDroppedPicture(imagesFolder + name))
      item.graphic = std::move(*graphic);
  item.tag = richdoc::ParamsToItemTag(tag);
  item.hot = true;
  item.continuesPara = true;
  return item;
}

}  // namespace

richdoc::Item SlideshowControlsTable(richdoc::Item mainView, const std::string& n, bool autorun,
                                     const std::string& imagesFolder, int bestWidth,
                                     const richdoc::SharedStyleSheet& styles) {
  // MakeGridTable takes one less than the column and row counts, so 1, 1 makes two by two cells;
  // the top row is then merged for the main view.
  richdoc::Item item = MakeGridTable(1, 1, styles);
  richdoc::Table& t = *item.table;
  t.bestWidth = bestWidth;
  richdoc::MergeCells(t, 0, 0, 1, 2);
  mainView.paraStyle = 0;
  t.cell(0, 0).document->Append(std::move(mainView));
  const std::string show = "slides" + n + "_obj," + n;
  richdoc::Document& buttons = *t.cell(1, 0).document;
  richdoc::Item back =
      ControlPicture(imagesFolder, "slides_back1.gif", "javascript:void Prev(" + show + ");&TARGET=\"\"");
  // The first picture starts the cell's paragraph; the next two keep continuesPara set and so
  // follow it there.
  back.continuesPara = false;
  buttons.Append(std::move(back));
  buttons.Append(ControlPicture(imagesFolder, "slides_next1.gif", "javascript:void Next(" + show + ");&TARGET=\"\""));
  buttons.Append(ControlPicture(imagesFolder, autorun ? "stop.gif" : "show.gif",
                                "javascript:void RunShow(" + show + ");&TARGET=\"\"&name=startstop" + n));
  richdoc::Item caption;
  caption.text = "%SLIDESHOWCAPTION_" + n + "%";
  t.cell(1, 1).document->Append(std::move(caption));
  return item;
}

richdoc::Item SlideshowThumbnailTable(const SlideshowTableLayout& layout, int bestWidth,
                                      const richdoc::SharedStyleSheet& styles) {
  richdoc::Item item = MakeGridTable(layout.columns - 1, layout.rows - 1, styles);
  item.table->bestWidth = bestWidth;
  richdoc::MergeCells(*item.table, layout.mainRow, layout.mainColumn, layout.mainRows, layout.mainColumns);
  return item;
}

// K counts from 0 and goes down only on cells outside the main view, because InMainView is tested
// first. In a table of 3 columns with the main view on cell (0, 1) alone, k = 1 gives (0, 2). On
// false, row and column keep their old values.
bool ThumbnailCell(const SlideshowTableLayout& layout, int k, int& row, int& column) {
  for (int r = 0; r < layout.rows; ++r)
    for (int c = 0; c < layout.columns; ++c)
      if (!layout.InMainView(r, c) && k-- == 0) {
        row = r;
        column = c;
        return true;
      }
  return false;
}

}  // namespace vlm
