// Text for CSS written into a page's style element.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// CSS that holds values from page data, as the content of a style element:
// every "<" becomes the CSS escape "\3C " (read as "<" inside a string or a
// name), so neither "</style>" nor the "<?" of a page written as PHP can come
// from it.
std::string CssElementText(std::string_view css);

}  // namespace vlm
