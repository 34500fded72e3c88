/*
 * Holds the projects folder in one function-local static shared by the whole program; while it is
 * empty, each call derives the default from the program folder.
 */
#include "site/core/project/manage/projects_folder.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"

namespace vlm {
namespace {
std::string& Chosen() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string ProjectsFolder() { return Chosen().empty() ? ProgramFolder() + "data/" : Chosen(); }

void SetProjectsFolder(const std::string& folder) { Chosen() = IncludeTrailingSlash(ToSlashPath(folder)); }

}  // namespace vlm
