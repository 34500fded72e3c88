#include "generation/core/menus/main_menu.h"

#include "generation/core/engine/web_template.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

MainMenuKind ChooseMainMenuKind(TWebTemplate& engine) {
  TWebIni& settings = engine.settings;
  switch (engine.templateType) {
    case 1:
      settings.SPACESAVINGMENUS = false;
      return MainMenuKind::Split;
    case 2:
      if (settings.WEBTEMPLATE_ART && (settings.SPACESAVINGMENUS || settings.WEBTEMPLATE_ART_V3)) {
        return MainMenuKind::CombinedSpaceSavingArty;
      }
      return settings.SPACESAVINGMENUS ? MainMenuKind::CombinedSpaceSaving : MainMenuKind::Combined;
    case 4:
      settings.SPACESAVINGMENUS = false;
      return MainMenuKind::DropDown;
    case 7:
      settings.SPACESAVINGMENUS = false;
      return MainMenuKind::SplitTwo;
    default:
      return MainMenuKind::None;
  }
}

MainMenu BuildMainMenu(TWebTemplate& engine, MainMenuKind kind, const MainMenuRequest& request) {
  if (kind == MainMenuKind::None) return {};
  MainMenu menu = mainMenuBuilderHook() ? mainMenuBuilderHook()(engine, kind, request) : MainMenu{};
  menu.built = true;
  return menu;
}

MainMenuBuilderHook& mainMenuBuilderHook() {
  static MainMenuBuilderHook hook;
  return hook;
}

}  // namespace vlm
