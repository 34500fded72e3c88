// What an upload never sends or never deletes: banned names and folders,
// the files of archived pages, and the project's missing files.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Lower case (ASCII letters), "/" separators, each entry ending with "|".
struct BannedLists {
  std::string files;    // file names banned in every folder
  std::string folders;  // folders relative to the web folder
};

// "banned_files.txt" and "banned_directories.txt" of the project folder
// (either may be missing) followed by the program's own names; editorType is
// the project's EDITOR_TYPE.
BannedLists ReadBannedLists(const std::string& projectFolder, std::string_view editorType);

// Whether the scan skips a file by its name: banned, an extension of the
// program's own files, or "i.html".
bool IsBannedFileName(const std::string& name, const BannedLists& banned);
// Whether the scan skips the folder relative + name.
bool IsBannedFolder(const std::string& relativeFolder, const BannedLists& banned);

// "folder/file|" for every archived page of the page table (none without a
// W_ARCHIVE column or a page table).
std::string ArchivedPagesList();
// The project's missing files with every path between two "|" ("|a.html|b/c.png|").
std::string KeptFilesList();

// Whether "|" + path + "|" occurs in "|" + list.
bool InBarList(std::string_view list, std::string_view path);

}  // namespace vlm
