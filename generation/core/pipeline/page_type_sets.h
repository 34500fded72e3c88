// The page types the per-page passes tell apart.
#pragma once

namespace vlm {

// Pages framed by the template's "PAGE" block.
bool IsPageBlockType(int pageType);
// Pages on menu level 2 that still show the page header.
bool IsLevelTwoHeaderType(int pageType);

}  // namespace vlm
