// How many links of each slideshow a page has written so far, kept as
// "<id>n</id>" runs in the export's counters text, so the n-th slide link
// (from 0) opens slide n.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

int GetSlideCounter(const std::string& counters, std::string_view id);
void IncSlideCounter(std::string& counters, std::string_view id);

}  // namespace vlm
