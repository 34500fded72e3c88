// The plugins' services for as long as this object lives: page generation's
// plugin pass (chained on the outside services installed before), the
// page editor's widget editing dispatcher and the reader of the players'
// playlists that page moves follow, and the page view's RSS preview. The program and the build tool
// create one; the GUI adds the editors it has, and the layers above the
// plugins add the generators of their kinds (forms).
#pragma once
#include <memory>

namespace vlm {

class PluginEditors;
class PluginGenerators;

class PluginPorts {
 public:
  PluginPorts();
  ~PluginPorts();
  PluginPorts(const PluginPorts&) = delete;
  PluginPorts& operator=(const PluginPorts&) = delete;

  PluginEditors& Editors();
  PluginGenerators& Generators();

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace vlm
