// The pictures of the mobile site's bars and buttons, copied from the shared
// template folder into the project's web/images/ only when they differ.
#pragma once
#include <string>

namespace vlm {

// First-generation mobile pages: i_bar.png and i_button.png.
void CopyMobileBarImages(const std::string& projectFolder);
// Second generation: the shared i_button2.png as web/images/i_button.png.
void CopyMobileButtonImage2(const std::string& projectFolder);

}  // namespace vlm
