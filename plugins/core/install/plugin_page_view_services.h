// What the page view asks of the plugins: RSS widgets of PHP pages shown in
// their script form. The rest goes to the services installed before.
#pragma once
#include "shell/core/pageview/page_view_services_chain.h"

namespace vlm {

class PluginPageViewServices : public ChainedPageViewServices {
 public:
  using ChainedPageViewServices::ChainedPageViewServices;
  std::string RssPhpToScript(const std::string& text) override;
};

}  // namespace vlm
