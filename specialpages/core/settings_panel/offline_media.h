// The offline media of blogs, podcasts and photoblogs: files the site keeps
// in web/innovaeditor/assets/ for its posts. Files come in under their own
// plain names, and a rename stays a name inside that folder.
#pragma once
#include <string>
#include <vector>

namespace vlm::sp_panel {

// <project>web/innovaeditor/assets/
std::string OfflineMediaFolder(const std::string& projectFolder);
// The files the folder holds, by name; none when it is missing.
std::vector<std::string> ListOfflineMedia(const std::string& folder);
// The file chooser's filter: media kinds on podcast pages, web pictures on others.
std::string OfflineMediaFilter(bool podcast);
// Each file copied into the folder under its own name, over a file of that
// name; the names that could not be copied.
std::vector<std::string> CopyIntoOfflineMedia(const std::string& folder, const std::vector<std::string>& files);
// "" when the file was renamed; else why not (the name is no plain file
// name, another file has it, or the file system refused).
std::string RenameOfflineMedia(const std::string& folder, const std::string& oldName, const std::string& newName);

}  // namespace vlm::sp_panel
