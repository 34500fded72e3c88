// The six settings blocks of a template's element pictures (button, page
// header, the three menu button levels and the category header) that the
// template editor edits: their names, reading them as the site sees them and
// writing the user's version into template_user/user.ini.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

inline constexpr int kElementBlockCount = 6;

// 0 "BUTTONIMAGE", 1 "PAGEHEADERIMAGE", 2 <main menu>-MAINMENU-BTN,
// 3 <submenu>-SUBMENU-BTN, 4 <submenu>-SUBSUBMENU-BTN, 5 "CATEGORYHEADERIMAGE";
// the menu names come from the template's site.ini.
std::string ElementBlockName(int index, const std::string& templateFolder);

// The block as the site uses it (user.ini when it has text, else site.ini);
// an empty sub-submenu block falls back to the submenu's.
std::string ReadElementBlock(int index, const std::string& userFolder, const std::string& templateFolder);

// Writes Text as the block Name of user.ini, or an empty block when it
// equals the template's own, so the template applies again. A program
// template's button never keeps dual-state buttons on. Throws FileError.
void WriteUserTemplateBlock(TWebIni& settings, const std::string& name, std::string text);

// The trimmed "BACKIMAGEPATH " value of a block.
std::string ElementBackImage(const std::string& block);

}  // namespace vlm
