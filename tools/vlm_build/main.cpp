// vlm-build [--full] PROJECT_FOLDER
// Builds a project's site without the window, through the same build driver:
// opens the project, builds it (with --full the Full Build), closes it (the
// page table saved). Exit 0 when built, 1 when the build was refused,
// cancelled or failed, 2 when the project did not open.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "generation/core/generation_services.h"
#include "site/core/project/dialog_page_lookups.h"
#include "site/core/project/open_project.h"
#include "site/core/project/open_result.h"
#include "site/core/project/project.h"
#include "site/core/operations/web_module.h"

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

  std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  const std::string parent = path.parent_path().string() + "/";
  const std::string name = path.filename().string();

  int status = 0;
  try {
    const int opened = vlm::OpenProject(parent, name, false, false);
    if (opened != vlm::kOpenOk) {
      std::cerr << vlm::OpenErrorText(opened) << "\n";
      vlm::CloseProject();
      return 2;
    }
    if (!vlm::Project() || !vlm::Project()->webModule) {
      std::cerr << "vlm-build: the project has no operations module\n";
      vlm::CloseProject();
      return 2;
    }
    status = Build(full);
    vlm::CloseProject();
  } catch (const std::exception& error) {
    std::cerr << "vlm-build: " << error.what() << "\n";
    try {
      vlm::CloseProject();
    } catch (const std::exception&) {
      // The first error is the one worth telling.
    }
    return 1;
  }
  return status;
}
