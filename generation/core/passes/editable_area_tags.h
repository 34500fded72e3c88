// The editable areas of an online-editable page (type 20) as the "<wub …>"
// tags that the site's edit script reads when the page is served.
#pragma once
#include <string>

namespace vlm {

// The tag for one area link ("<a href=\"?type=edarea&fname=…&ea_adminonly=…
// &ea_singleline=…&ea_gallery=…&ea_global=…&\">…</a>"): "<wub", the admin
// flag, the global and gallery flags, the kind (single line 1, check box 2,
// radio button 3, else a text area) and "name=" + the area's name (word
// characters only, so it cannot end the unquoted attribute or the tag).
std::string EditableAreaTag(const std::string& link);

// Every area link becomes its tag; a page without area links stays as it is:
// its marked page content is the one area the edit script edits.
std::string InsertEditableAreaTags(const std::string& html);

}  // namespace vlm
