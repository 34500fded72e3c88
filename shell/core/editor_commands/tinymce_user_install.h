// The online editor installed when the user asks for it (the project
// settings' editor choice, a command link in page text): the archive is the
// shipped one, or with Shift held the one the user names; the outcome is
// told, and when the shipped language packs came too the language settings
// of the current page's language are shown, where the editor's language is
// chosen.
#pragma once
#include <functional>
#include <string>

namespace vlm {

// askArchive shows a zip chooser with the title given and returns the chosen
// file ("" cancels: nothing is installed and nothing told). Gives
// InstallTinyMce's result; 0 without an open project.
int InstallTinyMceForUser(const std::function<std::string(const std::string& title)>& askArchive);

}  // namespace vlm
