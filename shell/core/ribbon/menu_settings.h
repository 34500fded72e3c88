// The menu, submenu and page-header settings of the Project Template page,
// applied together by their Apply buttons: changed values mark the menus for
// regeneration (the project is prepared again) or every page for the next
// build (a plain build runs), and the settings are saved at once.
#pragma once

namespace vlm {

class TWebIni;
class TWeb_Module;

// The controls as the user left them.
struct MenuSettingsChoice {
  bool collapsibleVisible = true, collapsible = false;
  bool animatedVisible = true, animated = false, clickable = false;
  bool detachableVisible = true, detachable = false;
  bool showFirstPage = true;
  bool hideIndex = false;
  int pageHeaderAlign = 1;  // 0 Left, 1 Center, 2 Right
  int pageHeadersType = 2;  // 0 Disabled, 1 Text, 2 Graphical
  // 0 to 3 the form's positions (SUBSUBPOS - 1), 4 inside the menu.
  int submenuPosition = 0;
  bool submenuCollapsible = false, submenuShowFirst = true;
  int submenuAlign = 1;  // 0 Left, 1 Center, 2 Right
};

// The controls as the settings fill them.
MenuSettingsChoice MenuSettingsOf(const TWebIni& settings);

// The alignment a submenu position brings with it: "Left" (0) aligns left,
// "Top" (2) centres; other positions keep Current.
int SubmenuAlignFor(int submenuPosition, int currentAlign);

struct MenuSettingsOutcome {
  bool menus = false;       // the menus are regenerated (PrepareProject ran)
  bool refreshAll = false;  // a value that needs every page regenerated changed
  bool built = false;       // a plain build ran
  bool saved = false;
};

// Writes the choice into the settings and saves them, then prepares the
// project (menus marked) or runs a plain build (REFRESHALL set); Module may
// be null (nothing is built).
MenuSettingsOutcome ApplyMenuSettings(const MenuSettingsChoice& choice, TWebIni& settings, TWeb_Module* module);

}  // namespace vlm
