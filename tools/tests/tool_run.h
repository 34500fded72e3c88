// Running a developer tool as a user would, with its own program folder.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vlm::testing {

struct ToolRun {
  int exitCode;
  std::string output;  // stdout and stderr together
};

inline ToolRun RunTool(const std::string& tool, const std::string& home, const std::string& arguments,
                       const std::string& workingFolder = ".") {
  const std::string command =
      "cd '" + workingFolder + "' && VELLOMAR_HOME='" + home + "' " + tool + " " + arguments + " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace vlm::testing
