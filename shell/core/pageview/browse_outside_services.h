// Outside services inside the page view: scripts and frames that would
// reach the network, log in or show ads are removed or replaced by
// placeholders, so the page shows what the site will hold without them.
#pragma once

#include <string>

#include "shell/core/pageview/browse_service_patterns.h"

namespace vlm {

// The support service's login checks and its API script.
std::string RemoveSupportApi(std::string text, const BrowseServicePatterns& patterns);
// RSS readers use the hosted reader script; the outside toolbar becomes a placeholder.
std::string ReplaceReaderAndToolbar(std::string text, const BrowseServicePatterns& patterns);
// With outside links disabled: sources on the network go, banner movies become boxes.
std::string RemoveOutsideSources(std::string text);
// Social embeds, analytics, ads, translation and payment seals; the blocks
// marked as not shown in the program.
std::string ReplaceSocialAndAds(std::string text, const BrowseServicePatterns& patterns);
// Outside pages in the "extern" frame and feeds the program cannot fetch.
std::string NoteExternFramesAndFeeds(std::string text);

}  // namespace vlm
