// Where a template's files and blocks are found: the user's overrides in
// template_user/, the project's copy of the template in template/, and the
// program's shared fallbacks in webtemplates/___shared/. File names that the
// template supplies ("LEVEL1MENU", "Images/…") match without regard to case.
#pragma once
#include <string>

namespace vlm {

// The program's shared template folder.
std::string SharedTemplateFolder(const std::string& programFolder);

// The template_user/ file when it exists, else the template folder's, else the
// shared folder's; the shared path is returned even when that file is missing.
std::string FindTemplateFile(const std::string& programFolder, const std::string& templateFolder,
                             const std::string& fileName, const std::string& projectFolder);

// Block Name of template_user/user.ini when it holds text there, else of the
// template's site.ini (block names matched without regard to case); "" when
// neither has it.
std::string ReadTemplateSection(const std::string& userFolder, const std::string& templateFolder,
                                const std::string& name);

}  // namespace vlm
