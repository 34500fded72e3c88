// The placeholders that guestbook, blog, photoblog and podcast scripts share:
// the owner's addresses and the entry order, the entry limits, and the tail
// of feed, comment and notification settings.
#pragma once
#include <string>
#include <vector>

#include "specialpages/core/generators/script_fill.h"

namespace vlm {

class SpecialPageScript;

// "%ID%", the owner's addresses, the timeline's and the list's order and the
// first "%USECRDATE_INRSS%".
std::vector<ScriptFill> EntryHeadFills(const SpecialPageScript& page);
// The entry, search and sidebar limits, uploads, excerpts and the feed cache;
// RssCache receives whether the feed is cached.
std::vector<ScriptFill> EntryLimitFills(const SpecialPageScript& page, bool& rssCache);
// From the column count on: ColumnsAssignment is the template's default
// ("$columns=1;" or "$bcolumns=1;"), KindName fills "%PAGETYPE%",
// LinkFileName "%PAGENAMESCRIPT%".
std::vector<ScriptFill> EntryTailFills(const SpecialPageScript& page, const std::string& columnsAssignment,
                                       const std::string& kindName, const std::string& linkFileName);
// "$Name=Default;" becomes "$Name=n;" when the setting Key parses to n other
// than Default (every occurrence).
void AddNumberAssignment(std::vector<ScriptFill>& fills, const SpecialPageScript& page, const std::string& name,
                         const std::string& key, int defaultValue);

}  // namespace vlm
