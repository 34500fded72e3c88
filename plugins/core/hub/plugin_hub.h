// Page generation's pass over the plugin markers of a page: every marker is
// replaced by the HTML of its kind, its paragraph wrapper stripped or turned
// into an aligned block, and the CSS and scripts the kind needs placed in the
// page head, before the body end, or (for a language footer) into the footer
// CSS settings that the site's runtime style sheet carries.
#pragma once
#include <string>

#include "plugins/core/hub/plugin_generators.h"

namespace vlm {

// The page with every marker expanded. Two identical markers both show the
// output of the first. Reads and writes the open project's settings when a
// project is open.
std::string ExpandPagePlugins(std::string html, const PluginPage& page, const PluginGenerators& generators);

}  // namespace vlm
