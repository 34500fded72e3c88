// The name a page's charset declaration uses for a Windows font charset
// number (meta tags, XML declarations, PHP pages of 8-bit projects).
#pragma once
#include <string>

namespace vlm {

// Never empty: numbers without a name of their own, 0 and 1 among them,
// give "iso-8859-1".
std::string GetHtmlCharset(int charset);

}  // namespace vlm
