// The page view's area Edit button opens the area randomizer editor; every
// other question goes to the services installed before.
#pragma once
#include "shell/core/pageview/page_view_services_chain.h"

namespace vlm {

class AreaEditorServices : public ChainedPageViewServices {
 public:
  using ChainedPageViewServices::ChainedPageViewServices;
  void EditAreaRandomizer(const std::string& request) override;
};

}  // namespace vlm
