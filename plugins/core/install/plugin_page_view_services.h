// What the page view asks of the plugins: RSS widgets of PHP pages shown in
// their script form and one entry of each template area's randomizer. The
// rest goes to the services installed before.
#pragma once
#include "shell/core/pageview/page_view_services_chain.h"

namespace vlm {

class PluginPageViewServices : public ChainedPageViewServices {
 public:
  using ChainedPageViewServices::ChainedPageViewServices;
  std::string RssPhpToScript(const std::string& text) override;
  std::string PickRandomizerEntry(const std::string& area, const std::string& language, const std::string& category,
                                  const std::string& pageKey, std::string& css, bool& needsSwfObject) override;
};

}  // namespace vlm
