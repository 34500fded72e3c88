// Menu type 4: a horizontal main menu whose items open drop-down lists of
// their menu's pages. Each menu becomes a block (its main item and its page
// items) inside one of the template's wrappers.
#pragma once
#include <string>

#include "generation/core/menus/template_menu.h"

namespace vlm {

class TDropDownTemplateMenu : public TWebTemplateMenu {
 public:
  using TWebTemplateMenu::TWebTemplateMenu;
  // The blocks of the language's menus, padded with empty wrappers up to the
  // template's MIN_CAT; a cancelled build leaves the blocks made so far.
  void Build(const std::string& language, std::string& mainMenu);
};

}  // namespace vlm
