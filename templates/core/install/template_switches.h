// The switches a template style declares in its site.ini and in its files,
// carried into the project settings when the style is installed.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// Reads the keys of <templateFolder>site.ini into the settings (missing keys
// read as empty, 0 or false) and what the page frame and style sheet show
// (nav element, text site name, page footer macro); the menu type, the art
// flags and the animation follow.
void ReadTemplateSwitches(TWebIni& settings, const std::string& templateFolder);

// WEBTEMPLATE_ART_EIMABG: the template copy's styles.css names images/cti_0;
// then WEBTEMPLATE_ART_EIMAEXT: ".png" when images/cti_0.png exists, else ".jpg".
void DetectTitleImage(const std::string& projectFolder, TWebIni& settings);

}  // namespace vlm
