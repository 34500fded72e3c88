// The synthetic site as a Hugo project with our own minimal theme.
#pragma once
#include <string>

#include "bench/site/site_model.h"

namespace vlm::bench {

// Writes `folder` (ending with "/"): hugo.toml, content/<lang>/, static/images/
// (the pictures of `imagesFolder`) and themes/vlmbench/.
void WriteHugoSite(const SiteSize& size, const std::string& imagesFolder, const std::string& folder);
// Gives page `number` of the first language new text.
void ChangeHugoPage(const SiteSize& size, const std::string& folder, int number);

}  // namespace vlm::bench
