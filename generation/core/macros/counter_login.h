// The visitor counter ("%COUNTER(HIDDEN)%" …) and the logged-in user box
// ("%LOGGED_INFO%"): both load from the site's documents/ scripts.
#pragma once
#include <string>

namespace vlm {

// Switches the project's USECOUNTER on when a counter was written.
std::string ExpandCounterMacro(const std::string& html, int pageId, int pageType, const std::string& pageFolder,
                               bool mobile);

std::string ExpandLoggedInfoMacro(const std::string& html, int pageType, bool protectedPage);

}  // namespace vlm
