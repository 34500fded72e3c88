// Addresses of media files in generated pages.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

// "http:", "https:" and "//" addresses are taken as they are; anything else
// is a file of the site and gets the page's folder prefix.
bool IsRemoteMedia(std::string_view address);

// An address as an attribute value: blanks as "%20", the rest HTML-escaped.
std::string MediaHref(std::string_view address);

}  // namespace vlm::props
