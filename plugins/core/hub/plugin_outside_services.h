// The plugins' answers to page generation: the plugin markers of a page
// expanded through the hub with the generators built so far, and the
// template areas' randomizers. Every other
// question goes to the services installed before.
#pragma once
#include <string>

#include "generation/core/outside_services_chain.h"
#include "plugins/core/hub/plugin_generators.h"

namespace vlm {

class PluginOutsideServices : public ChainedOutsideServices {
 public:
  PluginOutsideServices(OutsideServices& next, PluginGenerators generators);
  std::string ExpandPagePlugins(const std::string& html, const PluginRequest& request) override;
  std::string BuildRandomizerOutput(const std::string& randomizer, const std::string& categoryOrLanguage,
                                    const std::string& pageKey, const std::string& pagePath, std::string& css,
                                    bool& areaExpanded, bool& needsSwfObject) override;
  void CollectRandomizerOptions(const std::string& randomizer, const std::string& html,
                                const std::string& projectFolder, std::string& tooltipClasses, bool& needsFramedTable,
                                bool& needsTooltips, bool& needsSwfObject, const std::string& category) override;
  void UpdateAreaRandomizers() override;
  // Later layers add the generators of the kinds they build.
  PluginGenerators& Generators() { return generators_; }

 private:
  PluginGenerators generators_;
};

// The page of a generation request as the hub takes it.
PluginPage PluginPageOf(const OutsideServices::PluginRequest& request);

// The generators of every kind built so far.
PluginGenerators StandardPluginGenerators();

}  // namespace vlm
