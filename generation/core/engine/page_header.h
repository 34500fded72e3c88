// The header put above a page's content when page headers are on.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// The template's PAGEHEADER block (PAGEHEADERTEXT with text headers), aligned
// by PAGEHEADERSALIGN, its picture tag closed for XHTML, followed by "<!--pheader-->".
std::string GetPageHeaderTemplate(const TWebIni& settings, const std::string& templateFolder,
                                  const std::string& programFolder);

}  // namespace vlm
