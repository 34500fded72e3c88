// Running a command-line tool (php, tidy) in a test and reading what it printed.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vlm::testing {

struct CommandResult {
  int exitCode = -1;   // -1 when the command could not run or ended by a signal
  std::string output;  // standard output and error, together
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  const int status = pclose(pipe);
  if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

// Standard output and error of Command, together.
inline std::string CommandOutput(const std::string& command) { return RunCommand(command).output; }

}  // namespace vlm::testing
