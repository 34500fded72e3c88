// The file-name and folder boxes of the Page Settings page: the typed name
// applied to the current page, a folder chosen for it, and a new folder of
// the web site made for it.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The text as the file-name box lets it through (FilterFileNameKey per key).
std::string FilterFileNameText(std::string_view typed);

// Applies the box's text when it differs from the page's file name: the
// intro page's names the site's index file (".html" added when it has no
// extension; only one plain name), other pages take it through the site's
// renaming rules in the folder box's folder. Answers the name the box shows
// afterwards.
std::string ApplyFileNameBox(const std::string& text);

// Moves the current page and the pages below it in the tree to the folder.
bool ChoosePageFolder(const std::string& folder);

// "New folder?": a plain, unused folder name (lower case) is created in the
// web folder and the page moves into it. Answers the new folder, "" when
// cancelled or refused ("Folder name is not valid!").
std::string AddWebsiteFolder();

}  // namespace vlm
