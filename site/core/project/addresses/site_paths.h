// Paths of a project that are named after menus and template files.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The menu name (UTF-8) as a folder name: 0-9, A-Z, a-z and "_" stay, bytes
// above 128 become two hex digits, anything else "_".
std::string GetMenuFolderName(std::string_view menuName);
// Project folder + "tempmenus/" + GetMenuFolderName + "/"; "" without a project.
std::string GetMenuTempFolder(std::string_view menuName);

// The project's template_user/ copy of a template file when it exists, else
// the template folder's, else the program's shared template file.
std::string ResolveTemplateFile(const std::string& projectFolder, const std::string& templateFolder,
                                const std::string& fileName);

}  // namespace vlm
