// The project's copy of its template (template/) and the user's
// customisations of it (template_user/).
#pragma once
#include <string>

namespace vlm {

// Replaces the content of TargetFolder by a copy of SourceFolder (with
// subfolders), keeping the target's ca.css when it holds text. A locked
// subfolder is reported and the copy goes on.
void ReplaceTemplateFolder(const std::string& projectFolder, const std::string& sourceFolder,
                           const std::string& targetFolder);

// Deletes the user's styles, template blocks and browse-mode settings of
// template_user/ (with deleteAll every file directly in it; subfolders stay)
// and empties TEMPLATE_EDIMA of the open project.
void ResetTemplateUserFiles(const std::string& projectFolder, bool deleteAll);

}  // namespace vlm
