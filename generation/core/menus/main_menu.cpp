/*
 * Maps the template's type and its menu settings to a builder, then runs that builder over the
 * engine's dataset. The two steps are separate calls joined by the kind value. Choosing can change
 * the engine's settings and the builders are constructed from those same settings, so the choice
 * comes first.
 */
#include "generation/core/menus/main_menu.h"

#include "generation/core/engine/web_template.h"
#include "generation/core/menus/combined_menus.h"
#include "generation/core/menus/dropdown_menu.h"
#include "generation/core/menus/split_menus.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// A builder over the engine's dataset, for one Build.
template <typename Menu>
Menu Builder(TWebTemplate& engine, bool progress) {
  // The builder is a temporary that ends with the Build call, so block texts and counters of one
  // run do not reach the next. What has to last is written into the caller's MainMenu.
  return Menu(engine.settings, progress, engine.dataset, engine.projectFolder);
}

}  // namespace

MainMenuKind ChooseMainMenuKind(TWebTemplate& engine) {
  TWebIni& settings = engine.settings;
  switch (engine.templateType) {
    case 1: settings.SPACESAVINGMENUS = false; return MainMenuKind::Split;
    case 2:
      // Within type 2, WEBTEMPLATE_ART_V3 leads to the arty builder even with SPACESAVINGMENUS
      // off, provided WEBTEMPLATE_ART is on. Without WEBTEMPLATE_ART the V3 setting has no
      // influence here.
      if (settings.WEBTEMPLATE_ART && (settings.SPACESAVINGMENUS || settings.WEBTEMPLATE_ART_V3)) {
        return MainMenuKind::CombinedSpaceSavingArty;
      }
      return settings.SPACESAVINGMENUS ? MainMenuKind::CombinedSpaceSaving : MainMenuKind::Combined;
    case 4: settings.SPACESAVINGMENUS = false; return MainMenuKind::DropDown;
    case 7: settings.SPACESAVINGMENUS = false; return MainMenuKind::SplitTwo;
    default: return MainMenuKind::None;
  }
}

MainMenu BuildMainMenu(TWebTemplate& engine, MainMenuKind kind, const MainMenuRequest& request) {
  MainMenu result;
  // Set from the kind alone: a cancelled or empty build still counts as built, and its menu text
  // may be empty.
  result.built = kind != MainMenuKind::None;
  const std::string& language = request.language;
  const std::string& page = request.templatePath;
  const std::string& output = request.outputPath;
  const bool progress = request.progress;
  switch (kind) {
    case MainMenuKind::None: break;
    case MainMenuKind::Split:
      Builder<TSplitTemplateMenu>(engine, progress).Build(language, output, result.menu, result.startSplit);
      break;
    case MainMenuKind::SplitTwo:
      // The only builder that fills categoryArray; for the other kinds it stays empty.
      Builder<TSplitTwoTemplateMenu>(engine, progress)
          .Build(language, output, result.menu, result.categoryArray, result.startSplit);
      break;
    case MainMenuKind::Combined: Builder<TCombineTemplateMenu>(engine, progress).Build(language, result.menu); break;
    case MainMenuKind::CombinedSpaceSaving:
      Builder<TCombineSpaceSavingTemplateMenu>(engine, progress).Build(language, page, output, result.menu);
      break;
    case MainMenuKind::CombinedSpaceSavingArty:
      Builder<TCombineSpaceSavingArtyTemplateMenu>(engine, progress).Build(language, page, output, result.menu);
      break;
    case MainMenuKind::DropDown: Builder<TDropDownTemplateMenu>(engine, progress).Build(language, result.menu); break;
  }
  return result;
}

}  // namespace vlm
