// The checks that keep the map of the code true, each returning one line per
// fault that names the page and what it misses, so that a failing test says
// what to write where.
#pragma once

#include <string>
#include <vector>

namespace vlm::docs {

// A top folder without a README, or a folder its README does not name.
std::vector<std::string> UnnamedFolders(const std::string& root);

// A backticked path in a README or a page of docs/ that names nothing in the
// tree. Paths into build output (`build/…`, `build-tsan/…`) are made by the
// build and pass.
std::vector<std::string> MissingPaths(const std::string& root);

// The pages a newcomer reads: README.md, every top folder's README.md and
// the pages of docs/.
std::vector<std::string> MapPages(const std::string& root);

}  // namespace vlm::docs
