#include "foundation/testing/program_home.h"

#include <cstdlib>

#include "foundation/core/files/program_folder.h"

namespace vlm::testing {

ScopedProgramFolder::ScopedProgramFolder(const std::string& folder) {
  if (const char* old = std::getenv("VELLOMAR_HOME")) saved_ = old;
  setenv("VELLOMAR_HOME", folder.c_str(), 1);
  ResetProgramFolder();
}

ScopedProgramFolder::~ScopedProgramFolder() {
  if (saved_)
    setenv("VELLOMAR_HOME", saved_->c_str(), 1);
  else
    unsetenv("VELLOMAR_HOME");
  ResetProgramFolder();
}

}  // namespace vlm::testing
