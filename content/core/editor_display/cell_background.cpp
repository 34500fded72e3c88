/*
 * Starts from the cell's own repeat and position values and lets the tag of a list or layout
 * container override them.
 */
#include "content/core/editor_display/cell_background.h"

#include <string>

#include "content/core/backgrounds/background_css.h"
#include "content/core/layout/row_styles.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

BackgroundPlacement CellBackgroundPlacement(std::string_view tableTag, const richdoc::CellProperties& cell, int row,
                                            int col, bool lastRow) {
  BackgroundPlacement placement{BackgroundRepeatKind(cell.backgroundRepeat),
                                BackgroundPositionCode(cell.backgroundPosition)};
  if (tableTag.find("type=ul") != std::string_view::npos) {
    const std::string section = PickRowStyle(row, lastRow, ReadRowStyleBlocks(tableTag, false)).style;
    // Each key is replaced only when the section names it; otherwise the cell's own value stays.
    if (section.find("background-repeat=") != std::string::npos)
      placement.repeat = BackgroundRepeatKind(ExtractBetweenCS(section, "background-repeat=", "&"));
    // Encoded spaces are restored first, so "left%20top" is read as "left top".
    const std::string spaced = ReplaceAll(Trim(section), "%20", " ");
    if (spaced.find("background-position=") != std::string::npos)
      placement.position = BackgroundPositionCode(ExtractBetweenCS(spaced, "background-position=", "&"));
  } else if (tableTag.find("type=div") != std::string_view::npos &&
             tableTag.find("type=hul") == std::string_view::npos) {
    // Sections count from 1, so column 0 reads "<c_1>".
    const std::string section = ExtractBetween(tableTag, "<c_" + std::to_string(col + 1) + ">", "<end>");
    const std::string css = UrlDecode(ExtractBetween(section, "backgroundcss=", "&"));
    // Unlike the list case, this replaces both values even when the section has no background CSS,
    // so the cell's own values no longer count.
    placement = {GetCssBackgroundRepeatKind(css), GetCssBackgroundPositionCode(css)};
  }
  return placement;
}

}  // namespace vlm
