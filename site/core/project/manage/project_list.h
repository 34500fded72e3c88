// The user's set of projects: the plain names of the projects folder's
// projects and the full paths of projects elsewhere, kept in "xprojects.ini"
// (one absolute folder path a line).
#pragma once
#include <string>
#include <vector>

namespace vlm {

// Adds a project reference (a folder path without trailing "/") unless a line
// already names it, ignoring letter case. A project directly inside the
// projects folder is stored by its bare name.
void AddToProjectList(const std::string& path);
// Removes the first line naming the reference, ignoring letter case.
void RemoveFromProjectList(const std::string& path);

// A reference without "/" names a project in the projects folder: folder :=
// the projects folder and reference stays. Otherwise folder := the part up to
// the last "/" (included) and reference := the project's name.
void SplitProjectPath(std::string& reference, std::string& folder);

// The projects folder's subfolders holding a page table (by name), then, unless
// `empty`, the external projects of "xprojects.ini". Lines that are no
// absolute path, or lie inside the projects folder, are dropped and the file
// is rewritten without them.
void LoadProjectList(std::vector<std::string>& list, bool empty);

}  // namespace vlm
