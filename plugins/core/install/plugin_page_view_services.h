// What the page view asks of the plugins: RSS widgets of PHP pages shown in
// their script form. The rest stays with the defaults.
#pragma once
#include "shell/core/pageview/page_view_services.h"

namespace vlm {

class PluginPageViewServices : public PageViewServices {
 public:
  std::string RssPhpToScript(const std::string& text) override;
};

}  // namespace vlm
