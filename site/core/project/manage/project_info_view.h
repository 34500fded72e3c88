// What Manage Projects shows beside a project's information: the screenshot
// of its template and the addresses its two address labels open.
#pragma once
#include <string>

namespace vlm {

// The picture to show for the template's style: the user's own screenshot
// (user_screenshot.<ext>) when there is one, else the shipped
// screenshot.<ext> (.jpg, .jpeg, .gif in that order of preference). A shipped
// screenshot of 1000 bytes or less is broken: it is deleted and the
// placeholder bmp/empty.jpg shown, unless a user screenshot holding "JFIF"
// stands in for it. Empty when the style has no screenshot (the picture
// shown stays); template and style must be single names, else the
// placeholder.
std::string TemplateScreenshotToShow(const std::string& templateName, const std::string& styleName);

// bmp/empty.jpg of the program folder, shown when no screenshot can be.
std::string TemplateScreenshotPlaceholder();

// The address a label's text opens: a local path as a file:// URL, a web
// address as it is, a bare host name with "http://" in front; empty for
// any other scheme.
std::string LabelAddress(const std::string& text);

}  // namespace vlm
