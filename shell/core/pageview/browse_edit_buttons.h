// The edit buttons over the template's parts in the page view: a wrench that
// shows while the mouse is over the banner, the page header or a site name,
// and posts to "edit_interface.php" which part to edit. The banner maker's
// pictures stand in for its movies.
#pragma once

#include <string>

#include "shell/core/pageview/browse_page_rewriter.h"

namespace vlm {

std::string ShowBannerMakerPictures(std::string text, const std::string& projectFolder, const std::string& prefix);
std::string InsertEditButtons(std::string text, const BrowseRewriteOptions& options);

}  // namespace vlm
