// The tooltips of a generated page: each marker `class="tooltip:STYLE:` that
// the content writer left becomes `class="STYLE`, and the start-up script of
// every style the page uses goes once into its head. The build reaches it
// through the outside services that CommandOutsideServices installs.
#pragma once
#include <functional>
#include <string>

#include "generation/core/outside_services_chain.h"

namespace vlm {

// MakeScript answers a style's start-up script; UsedStyles gets "STYLE@" for
// each style whose script was added. A style name other than letters,
// digits, "_" and "-" gives no script: its marker becomes a bare `class="`.
std::string InsertTooltipScripts(const std::string& html, int pageType, bool force, std::string& usedStyles,
                                 const std::function<std::string(const std::string&)>& makeScript);

// The command layer's answers to the build; Next answers the rest.
class CommandOutsideServices : public ChainedOutsideServices {
 public:
  using ChainedOutsideServices::ChainedOutsideServices;
  std::string InsertTooltipScripts(const std::string& html, int pageType, const std::string& pageFolder,
                                   std::string& usedStyles) override;
  // The open project's list styles (commands/core/lists).
  std::string ListStylesCss() override;
};

}  // namespace vlm
