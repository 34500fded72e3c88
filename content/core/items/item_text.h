// Texts of content items (labels, tab leaders) as HTML: markup characters as
// entities and runs of blanks kept visible.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "&", ">", "<" as entities; in a run of blanks each blank but the last as
// "&nbsp;"; a no-break space as "&nbsp;"; an empty or blank text as "&nbsp;".
std::string ItemTextHtml(std::string_view text);

}  // namespace vlm
