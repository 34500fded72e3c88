// Path texts inside the program use "/", and folder texts end with "/".
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Turns "\" into "/" (paths read from stored project, template and history files).
std::string ToSlashPath(std::string path);

// Folder texts end with exactly one "/"; an empty text stays empty.
std::string IncludeTrailingSlash(std::string folder);
std::string ExcludeTrailingSlash(std::string folder);

// The parts of a path around its last "/": "a/b/c.txt" → "c.txt" and "a/b/".
// Without a "/" the name is the whole text and the folder is empty.
std::string FileNameOf(std::string_view path);
std::string FileFolderOf(std::string_view path);

}  // namespace vlm
