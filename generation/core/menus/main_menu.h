// The main menu of a language as the template's type builds it: split menus
// (types 1 and 7), combined and space-saving menus (type 2) and the
// drop-down menu (type 4). Other types have no menu builder.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

enum class MainMenuKind { None, Split, SplitTwo, Combined, CombinedSpaceSaving, CombinedSpaceSavingArty, DropDown };

struct MainMenuRequest {
  bool progress = false;
  std::string language;      // UTF-8
  std::string templatePath;  // the template page being built
  std::string outputPath;    // where it is written
};

struct MainMenu {
  bool built = false;  // false: the template type has no builder
  std::string menu;
  std::string categoryArray;  // type 7: what "%CAT_ARRAY%" becomes
  std::string startSplit;     // types 1 and 7: the engine's start-split text
};

// The builder the template's type chooses. Types 1, 4 and 7 have no
// space-saving form: choosing them switches SPACESAVINGMENUS off for the
// rest of the run (the settings keep it and save it with the project).
MainMenuKind ChooseMainMenuKind(TWebTemplate& engine);

// Runs a builder of that kind once over the engine's dataset.
MainMenu BuildMainMenu(TWebTemplate& engine, MainMenuKind kind, const MainMenuRequest& request);

}  // namespace vlm
