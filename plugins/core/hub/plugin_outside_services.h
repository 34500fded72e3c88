// The plugins' answers to page generation: the plugin markers of a page
// expanded through the hub with the generators built so far. Every other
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
