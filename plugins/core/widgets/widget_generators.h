// The generators of the widget kinds built so far, as the hub calls them.
#pragma once

#include "plugins/core/hub/plugin_generators.h"

namespace vlm {

// Sitemap, drop-down navigation, inline frame, marquee, social network
// widget, ad unit, social bookmarks, hidden layer, HTML and Flash poll, map and RSS reader.
void AddWidgetGenerators(PluginGenerators& generators);

}  // namespace vlm
