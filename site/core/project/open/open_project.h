// Opening a project: the only way a project becomes the open one.
#pragma once
#include <string>

namespace vlm {

// The program's title, which the main window's caption begins with.
inline constexpr const char* kApplicationTitle = "Vellomar";

// Closes the open project, copies the open project's folder into
// projectsFolder + name first when `copy` is set (Save As), runs the start
// dialog when asked (always for the name "NIL999"), then opens and binds the
// project. Returns a ProjectOpenResult code; shows none of their messages.
int OpenProject(std::string projectsFolder, std::string name, bool ask, bool copy);

// Opens folder + name unless it is the current project; when that fails,
// opens the current project again. Returns the first open's code (127 when
// nothing had to be opened) and ends with ProjectStage 1.
int OpenProjectOrRevert(const std::string& folder, const std::string& name, const std::string& currentFolder,
                        const std::string& currentName);

// Closes the open project, if any: closes the windows working on it, unbinds
// it, saves and frees it.
void CloseProject();

}  // namespace vlm
