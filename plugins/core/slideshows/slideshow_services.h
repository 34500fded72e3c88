// Page generation's slideshow questions answered by the plugins: the shared
// script installed and linked, the single-slide links, image lists, sliders
// and image-map slideshows expanded; the other questions go to the services
// installed before.
#pragma once
#include "generation/core/outside_services_chain.h"

namespace vlm {

class SlideshowOutsideServices : public ChainedOutsideServices {
 public:
  using ChainedOutsideServices::ChainedOutsideServices;

  std::string AddSlideshowScripts(const std::string& html, const MediaFolders& folders, int pageType,
                                  const std::string& pageFolder) override;
  std::string ExpandSlideshows(int fragmentMode, bool footer, const std::string& html,
                               const MediaFolders& folders) override;
  std::string BuildMapSlideshows(const std::string& html, const MediaFolders& folders) override;
};

}  // namespace vlm
