/*
 * Points the program's home variable at another folder for a while, and builds a folder fit to be
 * that home.
 */
#include "foundation/testing/program_home.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/core/files/paths/program_folder.h"

namespace fs = std::filesystem;

namespace vlm::testing {

ScopedProgramFolder::ScopedProgramFolder(const std::string& folder) {
  // Copied, because setenv may invalidate the pointer; an unset variable stays empty here and is
  // unset again at the end.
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

std::string BuiltProgramFolder() { return VLM_PROGRAM_DIR "/"; }

StagedProgramHome::StagedProgramHome(const std::string& programFolder) {
  // Names are simply appended, hence the required final "/": "/b/bin/" gives "/b/bin/install".
  for (const char* shipped : {"webtemplates", "install", "presets"})
    fs::create_directory_symlink(programFolder + shipped, folder_.path() + shipped);
  for (const char* own : {"data", "temp", "backup"}) fs::create_directory(folder_.path() + own);
}

}  // namespace vlm::testing
