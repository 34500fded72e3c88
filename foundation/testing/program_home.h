// Points ProgramFolder() at a test's own folder for the lifetime of a scope,
// then puts back what was there before.
#pragma once
#include <optional>
#include <string>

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

}  // namespace vlm::testing
