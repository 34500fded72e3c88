// vlm-build [--full] PROJECT_FOLDER
// Builds a project's site without the window, through the same build driver:
// opens the project, builds it (with --full the Full Build), closes it (the
// page table saved). Exit 0 when built, 1 when the build was refused,
// cancelled or failed, 2 when the project did not open.
#include <cstdio>
#include <iostream>
#include <string>

#include "generation/core/generation_services.h"
#include "imaging/core/factory/image_factory_port.h"
#include "site/core/project/dialog_page_lookups.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/project.h"
#include "tools/common/project_run.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: vlm-build [--full] PROJECT_FOLDER\n");
  return 2;
}

int Build(bool full) {
  vlm::TWeb_Module& module = *vlm::Project()->webModule;
  const bool built = full ? module.PrepareProject(false) : module.BuildSite(false, false, false, false, false);
  if (!built) std::cerr << "vlm-build: the build was refused or cancelled\n";
  return built ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool full = false;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--full")
      full = true;
    else if (folder.empty() && !arg.starts_with("--"))
      folder = arg;
    else
      return Usage();
  }
  if (folder.empty()) return Usage();
  vlm::InstallDialogPageLookups();
  vlm::InstallGenerationServices();
  vlm::InstallImageFactoryServices();

  return vlm::tools::RunOnProject("vlm-build", folder, [&] {
    if (!vlm::Project()->webModule) {
      std::cerr << "vlm-build: the project has no operations module\n";
      return 2;
    }
    return Build(full);
  });
}
