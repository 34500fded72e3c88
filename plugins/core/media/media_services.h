// Page generation's media links answered by the plugins' media expander.
#pragma once
#include "generation/core/outside_services_chain.h"

namespace vlm {

class MediaOutsideServices : public ChainedOutsideServices {
 public:
  using ChainedOutsideServices::ChainedOutsideServices;

  std::string ExpandMediaLinks(const std::string& html, const MediaFolders& folders, const std::string& pageFolder,
                               int pageType) override;
  std::string InsertSwfObjectScript(const std::string& html, const MediaFolders& folders, bool rootPage) override;
};

}  // namespace vlm
