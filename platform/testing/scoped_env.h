// Sets (or removes) an environment variable for one scope and gives it back
// its earlier value afterwards, so a test that points the settings folder
// somewhere of its own leaves the next test where the test run put it.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace vlm::testing {

class ScopedEnv {
 public:
  // Value nullopt removes the variable for the scope.
  ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) previous_ = old;
    Assign(value);
  }
  ~ScopedEnv() { Assign(previous_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Assign(const std::optional<std::string>& value) const {
    if (value)
      setenv(name_.c_str(), value->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace vlm::testing
