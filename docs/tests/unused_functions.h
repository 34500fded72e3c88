// Functions nobody calls: every function defined in the tree (outside the
// tests) whose name is written nowhere but where it is declared and defined.
// It reads the sources, not the linked program, so it also sees functions
// defined in headers, and names pasted together with "##".
#pragma once

#include <string>
#include <vector>

namespace vlm::docs {

struct UnusedFunctions {
  std::vector<std::string> unused;         // "path:line: Name"
  std::vector<std::string> onlyTestsCall;  // the same, for names only tests write
};

// `files` are paths under `root`; one under a tests/ or testing/ folder is a test.
UnusedFunctions FindUnusedFunctions(const std::string& root, const std::vector<std::string>& files);

}  // namespace vlm::docs
