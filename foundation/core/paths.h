// Path texts inside the program use "/", and folder texts end with "/".
#pragma once
#include <string>

namespace vlm {

// Turns "\" into "/" (paths read from stored project, template and history files).
std::string ToSlashPath(std::string path);

// Folder texts end with exactly one "/"; an empty text stays empty.
std::string IncludeTrailingSlash(std::string folder);
std::string ExcludeTrailingSlash(std::string folder);

}  // namespace vlm
