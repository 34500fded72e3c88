// Installing one fetched package over the program folder.
#pragma once
#include <string>

namespace vlm::update {

// Checks downloads/<name> before anything of it is written (a plain file
// name; its SHA-256 when the installed list's line for it gives one; a whole
// zip archive whose entries stay inside the folder), then unpacks it with a
// progress window captioned "unzipping " + name, all or nothing. False,
// after telling the user why, when the package cannot be installed; the
// program folder is then as it was.
bool InstallPackage(const std::string& programFolder, const std::string& name, const std::string& installedList);

// After the main package: vellomar_update, when it came, replaces vellomar
// in one step and is made executable. False when it could not be put in place.
bool ReplaceMainProgram(const std::string& programFolder);

}  // namespace vlm::update
