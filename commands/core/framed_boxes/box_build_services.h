// Framed boxes for the build: the box markup of every page turned into the
// box HTML, the kinds the pages use noted in the project settings, and the
// runtime CSS of those kinds; shop and catalog pages get the toggle setting
// of their drop-down boxes. Installed with the program and vlm-build, so
// a build without a window writes boxes too.
#pragma once
#include <string>

#include "generation/core/outside_services_chain.h"

namespace vlm {

class TWebIni;
struct BoxSources;

// The box sections of the shared template settings, the presets of
// "blocks.ini" and the project's folders.
BoxSources ProjectBoxSources(const TWebIni& settings);

class FramedBoxServices : public ChainedOutsideServices {
 public:
  using ChainedOutsideServices::ChainedOutsideServices;
  std::string ConvertBorderTags(const std::string& html, const std::string& variant,
                                const std::string& pageFolder) override;
  void DetectUsedBlocks(const std::string& html) override;
  std::string FixToggleScript(int pageType, int pageId, const std::string& html) override;
  std::string TableBlocksCss() override;
};

}  // namespace vlm
