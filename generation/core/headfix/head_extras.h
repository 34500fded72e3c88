// Head additions for the intro and footer pages and the site back-end: image
// box styles and the jQuery add-on scripts.
#pragma once
#include <string>

namespace vlm {

// The CSS of every box style preset the page names, as one style element in
// the head (at the scripts marker, or before "</head>" without it); nothing
// when the page has no image box or the CSS is there already.
std::string AddImageBoxStyles(const std::string& html);

// The jQuery add-ons a page may call beside jquery_utils.js (the slide bar
// and the horizontal accordion), as the site ships them.
inline constexpr const char* kJqueryPlusScript = "web/extimages/scripts/jquery_plus.js";

// Copies the shared "jquery_plus.js" into the project's site when the site's
// copy differs; a failed copy is reported through the message sink.
void InstallJqueryPlus(const std::string& projectFolder);

}  // namespace vlm
