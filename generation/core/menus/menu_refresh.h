// Regenerating one language's menus outside a build, and patching the new
// menus into the language's published pages without composing them again.
#pragma once
#include <string>

namespace vlm {

class TWebIni;
class TWebTemplate;

// Builds the language's noframes.html, LEVEL1MENU and LEVEL2MENU anew, patches
// the language's pages, reloads the browse view with RefreshView, clears the
// menu refresh mark, records the time taken (MENUBUILD_TIME) and takes the
// language off MENUBUILD_PENDING (the pending panel hides when none is left).
// Language is UTF-8.
void RebuildLanguageMenus(const std::string& language, TWebIni& settings, const std::string& projectFolder,
                          bool refreshView);

// Replaces the menu blocks (menu script, main menu, sub-menu, sub-sub menu)
// of every due page of Language in web/ by the ones of the language's menu
// files, when they differ; a footer gets its category sitemap anew. A page
// without a main menu block is composed again.
void UpdateMenusInPages(TWebTemplate& engine, const std::string& language, bool showProgress);

}  // namespace vlm
