// How a template style installed with the program looks, for the places that
// offer styles before any project uses them.
#pragma once
#include <string>

namespace vlm {

// The picture of a style shipped with the program, which has no screenshot:
// images/thumbnail.png beside its site.ini; "" when there is none.
std::string ShippedStylePicture(const std::string& styleFolder);

// Whether the style's pages are dark: light text reads better on the
// background its styles.css gives the body than dark text does.
bool StyleLooksDark(const std::string& styleFolder);

}  // namespace vlm
