// Running a command-line tool (php) in a test and reading what it printed.
#pragma once
#include <cstdio>
#include <string>

namespace vlm::testing {

// Standard output and error of Command, together.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

}  // namespace vlm::testing
