// Tab, vertical-tab and scroller containers keep their CSS in marked
// sections ("<c_page>…<end>" frames the whole container, "<c_cont>…<end>"
// the area under the tabs, "<c>…<end>" in older texts).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Without MoveToPage, older "<c>" sections are renamed "<c_cont>". With it,
// the "<c>" declarations move in front of the page section (which is
// created after the first section when missing) and "<c_cont><end>" stays.
std::string MergeTabCssSections(std::string_view text, bool moveToPage);

// Height of a container: the tab strip ("&tabheight=", else the page
// section's top offset, else Height) + Extra + the page section's top and
// bottom borders. Text is URL-encoded.
int GetTabContainerHeight(std::string_view text, int height, int extra);
// Width plus the page section's left and right borders. Text is URL-encoded.
int GetTabContainerWidth(std::string_view text, int width);

}  // namespace vlm
