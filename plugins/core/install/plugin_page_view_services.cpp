#include "plugins/core/install/plugin_page_view_services.h"

#include "plugins/core/rss/rss_widget.h"

namespace vlm {

std::string PluginPageViewServices::RssPhpToScript(const std::string& text) { return vlm::RssPhpToScript(text); }

}  // namespace vlm
