// The program-wide projects folder, set once at start from the application
// settings (PROJECTS_PATH, else the program's data/ folder) and kept for the run.
#pragma once
#include <string>

namespace vlm {

// Ends with "/"; the program folder's "data/" until set.
std::string ProjectsFolder();
// Sets it (a trailing "/" is added); an empty folder goes back to the default.
void SetProjectsFolder(const std::string& folder);

}  // namespace vlm
