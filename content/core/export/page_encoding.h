// Pages of projects that do not write UTF-8 are written in the code page of
// their language's charset.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// UTF-8 HTML in the code page of Charset; a character the code page lacks
// becomes a numeric character reference, so no text is lost.
std::string HtmlInCharset(std::string_view utf8, int charset);

}  // namespace vlm
