// The slides of an in-page slideshow: the value of "&SLIDEIMAGES=" in the
// slideshow picture's parameters, entries each followed by "|" and the list
// ended by "|&". An entry is stored with every character but letters, digits
// and "_" escaped; decoded it is five comma-separated fields: the picture in
// double quotes ("../extimages/name"), its width, its height, caption and
// description in double quotes joined by "~", and the link URL in double
// quotes (missing in entries that never had one). Quotes inside the texts are
// written "&quot;" and commas "&#44".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

// The decoded entries in list order; none for an empty or cut list.
std::vector<std::string> ReadSlideList(std::string_view params);
// The entries escaped, each followed by "|".
std::string SlideListText(const std::vector<std::string>& entries);
// Params with its slide list (up to "|&") replaced by the entries'; a text
// without a whole list stays as it is.
std::string ReplaceSlideList(std::string_view params, const std::vector<std::string>& entries);

// The picture's file name as the entry names it (field 1 without its quotes).
std::string SlidePicture(std::string_view entry);
// Caption and description, quotes and commas as typed (8-bit page text).
std::string SlideCaption(std::string_view entry);
std::string SlideDescription(std::string_view entry);
std::string SlideUrl(std::string_view entry);
// The entry with field 4 or field 5 set; an entry of four fields gets its
// fifth.
std::string SetSlideTexts(std::string_view entry, std::string_view caption, std::string_view description);
std::string SetSlideUrl(std::string_view entry, std::string_view url);

// The pair "&key=value" set in params: the first "&key=" (any case) up to
// and with its closing "&" is replaced by the pair and "&"; a missing key
// goes in front of the first "&&", or at the end (without "&") when there is
// none. Values are written as they are.
std::string SetParamValue(std::string_view params, std::string_view key, std::string_view value);

}  // namespace vlm::props
