// Head additions for the intro and footer pages and the site back-end: image
// box styles and the jQuery add-on scripts.
#pragma once
#include <string>

namespace vlm {

// The CSS of every box style preset the page names, as one style element in
// the head (at the scripts marker, or before "</head>" without it); nothing
// when the page has no image box or the CSS is there already.
std::string AddImageBoxStyles(const std::string& html);

// Unpacks the shared "jquery_plus.zip" into web/extimages/scripts/ of the
// project unless "jquery_plus.js" is there. A missing, damaged or unsafe
// archive leaves the folder as it was and is reported through the message sink.
void InstallJqueryPlus(const std::string& projectFolder);

}  // namespace vlm
