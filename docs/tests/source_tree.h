// The source tree as the map's tests see it: its top folders, which of them
// are layers with core/, gui/ and tests/, and the folders a README must name.
#pragma once

#include <string>
#include <vector>

namespace vlm::docs {

std::string SourceRoot();

// Top folders of the tree: not hidden and not a build folder.
std::vector<std::string> TopFolders(const std::string& root);

// Folders under `top` that its README must name, relative to `top` with a
// closing "/": each direct sub-folder of core/, gui/ and tests/, and every
// other direct sub-folder. Hidden folders, build output and installed
// npm packages are no part of the map.
std::vector<std::string> FoldersToName(const std::string& top);

// Every folder and file under `top`, relative to it, folders with a closing "/".
std::vector<std::string> EntriesUnder(const std::string& top);

// The words a CMake file sets Variable to ("set(VARIABLE a b c)").
std::vector<std::string> CMakeListValue(const std::string& file, const std::string& variable);

// The layer order as cmake/VlmLayers.cmake sets it.
std::vector<std::string> LayerOrder(const std::string& root);

// Every C++ source and header of the tree (not build output or fixtures).
std::vector<std::string> CppFiles(const std::string& root);

}  // namespace vlm::docs
