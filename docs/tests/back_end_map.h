// The back-end's map: its README names every file of its role folders, and
// the folder holds nothing the build would leave out of the program.
#pragma once

#include <string>
#include <vector>

namespace vlm::docs {

// The role folders the build lays into the shared folder, as
// cmake/VlmBackEnd.cmake sets them.
std::vector<std::string> BackEndRoles(const std::string& root);

// A file of a role folder that back-end/README.md does not name as
// `<role>/<path>`, and an entry of back-end/ that is neither the README nor
// a role folder, which would not ship.
std::vector<std::string> UnmappedBackEndFiles(const std::string& root);

}  // namespace vlm::docs
