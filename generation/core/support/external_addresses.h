// The outside addresses that generated pages load, in one place.
#pragma once

namespace vlm {

// The social network's +1 button script, and the host of its page script
// (pages loading it get the template's extra html attributes).
inline constexpr const char* kPlusOneScriptUrl = "https://apis.google.com/js/platform.js";
inline constexpr const char* kSocialScriptHost = "connect.facebook.net";

}  // namespace vlm
