// A menu layout chosen from the program's menu pictures: the picture put in
// place of the template's menu image, and the menu rules fitted to its band
// height (the picture stacks the passive, hover and active states).
#pragma once
#include <string>
#include <vector>

namespace vlm {

// Copies the chosen picture of the program's menu folder (its ".png" twin
// when there is one) over the menu image's folder and base name with the
// chosen picture's extension; the new image's path, "" when the chosen
// picture is missing or not a plain file name.
std::string InstallMenuLayout(const std::string& menuFolder, const std::string& chosen,
                              const std::string& currentImage);

// The style sheet's lines with the main menu's height, its submenu's top and
// the hover and active rules' picture offsets set for a band of Band pixels.
void FitMenuRulesToBand(std::vector<std::string>& lines, int band, bool mainMenu);

}  // namespace vlm
