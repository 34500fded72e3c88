// The services a site build reaches, installed for a build without the
// window: the developer tools and the in-process build benchmark build
// through the same driver and the same installs as the program, and a
// finished build opens no upload window.
#pragma once
#include "foundation/core/ports/port_slot.h"
#include "generation/core/generation_services.h"
#include "program/core/build_time_services.h"

namespace vlm::tools {

// Installed while it lives.
class HeadlessBuildPorts {
 public:
  HeadlessBuildPorts() = default;
  HeadlessBuildPorts(const HeadlessBuildPorts&) = delete;
  HeadlessBuildPorts& operator=(const HeadlessBuildPorts&) = delete;

 private:
  class NoUploadWindow : public GenerationBuildServices {
   public:
    void ShowUploadDialog(bool) override {}
  };
  BuildTimeServices services_;
  NoUploadWindow noUploadWindow_;
  ScopedPort<BuildServices> noUploadWindowSlot_{setBuildServices, noUploadWindow_};
};

}  // namespace vlm::tools
