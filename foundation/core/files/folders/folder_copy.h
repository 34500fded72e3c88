// Copying and moving the files of folders by mask. A failing file is skipped
// and the rest still copied. Recursive copies skip symbolic links.
#pragma once
#include <string>

namespace vlm {

class Progress;

// Copies the entries of source matching mask into dest (created with its
// parents when missing), folders recursively with the same mask, files over
// existing ones. With processMessages, pending events run before each entry.
void CopyFolder(const std::string& source, const std::string& dest, bool processMessages, const std::string& mask);

// As CopyFolder, but dest must exist, events always run, and the progress
// position rises by one for every result of each folder's search ("." and
// ".." included when the mask takes them).
void CopyFolderWithProgress(Progress& bar, const std::string& source, const std::string& dest, const std::string& mask);

// The files (not folders) of source matching mask, copied into dest over
// existing ones; both folders must exist.
void CopyFiles(const std::string& source, const std::string& dest, const std::string& mask);

// The files of source matching mask, moved into dest (created when missing),
// replacing existing files and copying across file systems when needed.
void MoveFiles(const std::string& source, const std::string& dest, const std::string& mask);

}  // namespace vlm
