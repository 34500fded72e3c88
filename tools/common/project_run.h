// The frame the headless developer tools share: open the project in a folder
// as the program opens it, run the tool's work on it, close it (the page
// table and settings saved). Returns the work's exit code, 2 when the
// project did not open, 1 when something threw.
#pragma once
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"

namespace vlm::tools {

inline int RunOnProject(const std::string& tool, const std::string& folder, const std::function<int()>& work) {
  std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  try {
    const int opened = OpenProject(path.parent_path().string() + "/", path.filename().string(), false, false);
    if (opened != kOpenOk) {
      std::cerr << OpenErrorText(opened) << "\n";
      CloseProject();
      return 2;
    }
    const int status = work();
    CloseProject();
    return status;
  } catch (const std::exception& error) {
    std::cerr << tool << ": " << error.what() << "\n";
    try {
      CloseProject();
    } catch (const std::exception&) {
      // The first error is the one worth telling.
    }
    return 1;
  }
}

}  // namespace vlm::tools
