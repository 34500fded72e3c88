// Menu type 2: every menu of the language as a main item with its pages
// under it. The flat builder lists the pages after their menu's item; the
// arty builder nests them in a list inside it; the space-saving builder shows
// only the menus and writes one menu page per menu with that menu opened.
#pragma once
#include <string>

#include "generation/core/menus/template_menu.h"

namespace vlm {

class TCombineTemplateMenu : public TWebTemplateMenu {
 public:
  using TWebTemplateMenu::TWebTemplateMenu;
  // A cancelled build leaves MainMenu as it was.
  void Build(const std::string& language, std::string& mainMenu);
};

class TCombineSpaceSavingArtyTemplateMenu : public TWebTemplateMenu {
 public:
  using TWebTemplateMenu::TWebTemplateMenu;
  // The two paths are not used; they keep the call shape of the space-saving
  // builder.
  void Build(const std::string& language, const std::string& templateFile, const std::string& outputFile,
             std::string& mainMenu);
};

// What one menu's step leaves for the main item of that menu.
struct SpaceSavingValues {
  int pageId = 0;
  int pageType = 0;
  bool isProtected = false;
  std::string categoryTitle;
  bool morePages = false;
};

class TCombineSpaceSavingTemplateMenu : public TWebTemplateMenu {
 public:
  using TWebTemplateMenu::TWebTemplateMenu;
  // TemplateFile: the menu file being built, the source of the menu pages;
  // OutputFile's folder receives them.
  void Build(const std::string& language, const std::string& templateFile, const std::string& outputFile,
             std::string& mainMenu);

  // Writes the menu page of Category (the cursor on its first record): the
  // main menu so far, the menu's item with its pages, the later menus' items.
  // Target and Link: the menu item's target and its first page's link; false
  // (nothing written) when the build is cancelled.
  bool BuildSpaceSavingCategory(const std::string& category, const std::string& mainMenuSoFar,
                                const std::string& language, const std::string& templateFile,
                                const std::string& outputFolder, SpaceSavingValues& values, std::string& target,
                                std::string& link);
};

}  // namespace vlm
