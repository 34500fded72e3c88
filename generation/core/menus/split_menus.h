// Menu types 1 and 7: the navigation split into a main menu with one item per
// menu and sub-menus listing each menu's pages. Type 1 writes one sub-menu
// page per menu into the language's menu folder; type 7 writes all menus'
// page lists, each in its own area, into "split.html".
#pragma once
#include <string>

#include "generation/core/menus/template_menu.h"

namespace vlm {

class TSplitTemplateMenu : public TWebTemplateMenu {
 public:
  using TWebTemplateMenu::TWebTemplateMenu;
  // OutputFile: the menu file being built; its folder receives the sub-menu
  // pages. StartSplit: the page name of the first menu with a shown page, or
  // "null".
  void Build(const std::string& language, const std::string& outputFile, std::string& mainMenu,
             std::string& startSplit);
};

class TSplitTwoTemplateMenu : public TWebTemplateMenu {
 public:
  using TWebTemplateMenu::TWebTemplateMenu;
  // CategoryArray: the menus' ids, quoted and separated by commas.
  void Build(const std::string& language, const std::string& outputFile, std::string& mainMenu,
             std::string& categoryArray, std::string& startSplit);
};

}  // namespace vlm
