// The page frames pages are composed into: a language's frame completed
// with its level-1 menu and language, and a page's own frame when the user
// gave the page a template of its own.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;
struct TNoFramesData;

// Section with Placeholder replaced by Menu (first occurrence, case ignored);
// the menu alone when the section lacks the placeholder.
std::string FillContainer(const std::string& section, const std::string& placeholder, const std::string& menu);

// Puts the language's LEVEL1MENU (from MenuFolder) into Frame, or marks the
// space-saving menu's place, and fills in the language (UTF-8).
void PrepareLanguageFrame(TWebTemplate& engine, const std::string& menuFolder, const std::string& language,
                          TNoFramesData& frame);

// When template_user/noframes<id>.html exists for the current page, its
// built copy in tempmenus/ (built once) becomes the page frame and the
// working frame.
void PreparePageFrame(TWebTemplate& engine);

}  // namespace vlm
