// The project commands of the application menu that need no dialog of their
// own: quick save and Save As (Duplicate).
#pragma once
#include <string>

namespace vlm {

// Saves the page table and the project settings; false (reported) on failure.
bool QuickSaveProject();

// Why the open project cannot be copied to target (folder + name), or "" when
// it can: a target inside the open project would copy the project into
// itself, an existing folder with anything in it would be overwritten.
std::string SaveAsRefusal(const std::string& openProjectFolder, const std::string& target);

// Copies the open project to target and opens the copy, which joins the
// project list. A refused target is reported and nothing happens. Returns
// the open result (0 when refused).
int SaveProjectAs(const std::string& target);

}  // namespace vlm
