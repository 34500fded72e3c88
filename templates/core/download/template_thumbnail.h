// The small picture of a template style shown in the main window.
#pragma once
#include <string>

namespace vlm {

// The picture file to show for a style folder (the store's or a project's
// template copy): a screenshot of 1000 bytes or less is shown only when it is
// a JPEG (else it is taken for an error page, deleted, and bmp/empty.jpg
// shown); a larger one gives way to the folder's user_screenshot when there
// is one, else it is scaled to 135 × 80 into webtemplates/template.jpg.
// Without a screenshot, a style shipped with the program shows the picture
// it carries (ShippedStylePicture); "" when it has none either (the picture
// shown stays); an unreadable screenshot gives bmp/empty.jpg.
std::string TemplateThumbnailFile(const std::string& styleFolder);

}  // namespace vlm
