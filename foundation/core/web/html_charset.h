// The name a page's charset declaration uses for a Windows font charset
// number (meta tags, XML declarations, PHP pages of 8-bit projects).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Never empty: numbers without a name of their own, 0 and 1 among them,
// give "iso-8859-1".
std::string GetHtmlCharset(int charset);
// The charset a name GetHtmlCharset gives stands for (any case; iso-8859-1
// is 0); -1, UTF-8, for "UTF-8" and for names it never gives.
int HtmlCharsetToCharset(std::string_view name);

}  // namespace vlm
