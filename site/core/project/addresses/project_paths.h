// Names of a project's own files and of the folders around it.
#pragma once
#include <string>

namespace vlm {

// The page table's canonical file name.
inline constexpr const char* kTableFileName = "Web.xml";

// The project's page-table file, found without regard to case ("web.xml"
// serves); empty when the folder holds none.
std::string FindTableFile(const std::string& projectFolder);

// "xprojects.ini" in the program's data folder, whatever the projects folder is.
std::string ProjectListFile();

// The folder that holds a folder ("/a/b/Shop/" → "/a/b/"), ending with "/".
std::string ParentFolderOf(const std::string& folder);

// The root of a project's backups: the project's BACKUPDIR when set, else the
// program's backup folder; ends with "/".
std::string BackupRootOf(const std::string& backupDir);

}  // namespace vlm
