// The content of an HTML page's body.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// What stands between the body tag and "</body>" (to the end without one);
// the whole text when it has no body tag.
std::string BodyContent(std::string_view html);

}  // namespace vlm
