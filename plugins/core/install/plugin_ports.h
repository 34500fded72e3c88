// The plugins' services for as long as this object lives: page generation's
// plugin pass (chained on the outside services installed before) and the
// page editor's widget editing dispatcher. The program and the build tool
// create one; the GUI adds the editors it has.
#pragma once
#include <memory>

namespace vlm {

class PluginEditors;

class PluginPorts {
 public:
  PluginPorts();
  ~PluginPorts();
  PluginPorts(const PluginPorts&) = delete;
  PluginPorts& operator=(const PluginPorts&) = delete;

  PluginEditors& Editors();

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace vlm
