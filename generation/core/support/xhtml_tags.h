// Closing empty elements for XHTML output.
#pragma once
#include <string>

namespace vlm {

// Every "<" + TagName tag not closed with "/>" gets the project's tag end
// (" />" for XHTML, ">" otherwise) in place of its ">"; a page-header
// picture tag carrying "<!--%PageHeaderExt%-->" has its own last ">"
// replaced. An unfinished tag stays as it is.
std::string CloseXhtmlTags(const std::string& tagName, const std::string& html);

}  // namespace vlm
