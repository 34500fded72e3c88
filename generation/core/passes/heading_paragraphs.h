// The editor's heading paragraphs (classes "rvps6" to "rvps29") become
// heading elements inside the aligned block of their alignment.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Class N gives level ((N - 6) mod 6) + 1 and, counted in sixes from 6, the
// alignment left, centred, right or justified. Without HTML5 the paragraph
// "<p class=\"rvpsN\">…</p>" becomes the level's heading, in the project's
// aligned-block opener (none for left, "<div align=\"justify\">" for
// justified); with HTML5 the paragraph element of the project is read and the
// heading goes in "<div class=\"rvps0\">" … "rvps3". The heading's first span
// goes, and a link right at the start of a heading loses its "rvts" class.
std::string ConvertHeadingParagraphs(std::string_view html);

}  // namespace vlm
