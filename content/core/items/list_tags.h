// The list tags of exported pages: "<ul>"/"<ol>" with the level's class, the
// CSS of a level's indents and the attributes of each "<li".
#pragma once
#include <string>

#include "document/core/style_sheet.h"

namespace vlm {

class ExportContext;

// Decimal, alpha, roman and counted image-list levels.
bool IsOrderedLevel(const richdoc::ListLevel& level);
std::string ListLevelCss(const richdoc::ListLevel& level);
// ` type="a"`, "A", "i" or "I"; empty for other types.
std::string OrderedListTypeAttribute(const richdoc::ListLevel& level);

// `<ol type="I" class="ul_2_1">`; no class without UseClass or when the
// level's first indent is −1.
void WriteListOpenTag(const richdoc::ListLevel& level, int levelIndex, std::string& out, bool useClass, int listNo);
// "</ol>" or "</ul>", then the "</li>" of the item that held the nested list
// when one is open.
void WriteListCloseTag(ExportContext& context, const richdoc::ListLevel& level, std::string& out);

// What goes between "<li" and ">": ` class="li_<list>_<level id>"`, or for
// image-list levels the picture of the entry as list-style-image (empty when
// the entry has no picture). Counter is the marker's number within its level.
std::string GetListItemAttributes(ExportContext& context, const richdoc::ListLevel& level, int listNo, int counter);

}  // namespace vlm
