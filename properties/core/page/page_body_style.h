// The page's own background as the page table keeps it (W_PAGEBODYTAG): a
// style attribute, or nothing when the page shows its template's background.
#pragma once
#include <string>

namespace vlm::props {

// Empty when neither a picture nor a colour is set ("none" or an empty box),
// so the template's background shows; else style="Css".
std::string PageBodyStyleText(const std::string& image, const std::string& colour, const std::string& css);

// The name a chosen background picture is kept under in the project's
// images folder: its file name with every blank turned into "_".
std::string PageBackgroundPictureName(const std::string& file);

}  // namespace vlm::props
