// The text of a run as HTML.
#pragma once
#include <string>

namespace vlm {

// "&", "<", ">" and the no-break space as entities; of two blanks in a row
// one becomes "&nbsp;" (the second in wide text; in 8-bit text the pair
// becomes "&nbsp; "), so the page shows the blanks the author typed.
std::string EscapeRunText(const std::string& text, bool wide);

}  // namespace vlm
