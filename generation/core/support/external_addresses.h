// The outside addresses that generated pages load, in one place.
#pragma once

namespace vlm {

// The web-font loader that online-editable pages use.
inline constexpr const char* kWebFontLoaderUrl = "https://cdn.jsdelivr.net/npm/webfontloader@1.6.28/webfontloader.js";

}  // namespace vlm
