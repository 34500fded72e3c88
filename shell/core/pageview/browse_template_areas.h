// The page view's editable parts besides the content box: the template's
// editable areas, each showing one entry of its randomizer with an Edit
// button, and the content builder over a page edited as HTML.
#pragma once

#include <string>

#include "shell/core/pageview/browse_page_rewriter.h"

namespace vlm {

std::string ShowTemplateAreas(std::string text, const BrowsePageValues& page, const BrowseRewriteOptions& options);
std::string ContentBuilderBox(std::string text, const BrowsePageValues& page, const BrowseRewriteOptions& options);

}  // namespace vlm
