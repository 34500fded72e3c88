// The macros of the page's own record: its folder and file name, its
// address, title and language, and the splitter category.
#pragma once
#include <string>

namespace vlm {

struct PageMacroRequest;

// "[%W_PAGEDIR%]", "%W_PAGEDIR%", "%W_SCRIPTPAGEDIR%", the page and site
// addresses, "%W_PAGENAME%", "%PAGE_REL_PATH%", "%PAGE_CHARSET%",
// "%W_TITLE%" and the first "%W_LANGUAGE%".
std::string ExpandRecordMacros(const std::string& html, const PageMacroRequest& request);

// The first "%SPLITBAR_NOEXT%": the category as a name-safe text.
std::string ExpandSplitbarMacro(const std::string& html, const PageMacroRequest& request);

}  // namespace vlm
