// Program folders for tests.
//
// ScopedProgramFolder points ProgramFolder() at a test's own folder for the
// lifetime of a scope, then puts back what was there before.
//
// StagedProgramHome is a program folder a test may hand to a program as
// VELLOMAR_HOME: the shipped data of the build's program folder (bin/) is
// linked in (webtemplates/, install/, presets/), while data/, temp/ and
// backup/ are its own, so nothing a run writes reaches the build tree.
#pragma once
#include <optional>
#include <string>

#include "platform/testing/temp_folder.h"

namespace vlm::testing {

class ScopedProgramFolder {
 public:
  // folder ends with "/".
  explicit ScopedProgramFolder(const std::string& folder);
  ~ScopedProgramFolder();
  ScopedProgramFolder(const ScopedProgramFolder&) = delete;
  ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The build tree's program folder, ending with "/".
std::string BuiltProgramFolder();

class StagedProgramHome {
 public:
  // programFolder ends with "/"; by default the build tree's.
  explicit StagedProgramHome(const std::string& programFolder = BuiltProgramFolder());

  // The staged folder, ending with "/".
  const std::string& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
};

}  // namespace vlm::testing
