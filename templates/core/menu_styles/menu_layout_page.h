// The menu style explorer's page: the menu pictures of a folder in rows of
// ten, each a link to itself, filled into the "[mm.html]" block of the
// program's dialogs_chrome.ini.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The folder's "*.gif" pictures, then its "*.png" pictures.
std::vector<std::string> MenuPictureNames(const std::string& folder);

// The rows of the page: ten pictures a row, the first of each row in the
// flow and the others placed 50 pixels apart beside it; a last shorter row
// stays open.
std::string MenuLayoutRows(const std::vector<std::string>& names);

// Writes the page as <folder>mm2.html and returns its path; the project's
// web/documents/ folder lends the page the site's CSS.
std::string BuildMenuLayoutPage(const std::string& folder, const std::vector<std::string>& names,
                                const std::string& projectFolder);

// The picture a navigation chooses: the file name the address ends in,
// when it is one of the names; "" for any other address.
std::string ChosenMenuPicture(const std::string& url, const std::vector<std::string>& names);

}  // namespace vlm
