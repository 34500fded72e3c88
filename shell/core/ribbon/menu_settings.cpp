/*
 * Carries the menu, submenu and page-header settings to the dialog's controls and back. Applying
 * compares each value with the stored one and sorts the changes into two groups, those that need
 * the menus made again and those that need every page regenerated. The settings are saved before
 * the module is called, and at most one of its two operations runs.
 */
#include "shell/core/ribbon/menu_settings.h"

#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr int kInsideMenu = 4;

// Sets a value and says whether it changed.
template <class T>
bool Assign(T& setting, const T& value) {
  if (setting == value) return false;
  setting = value;
  return true;
}

}  // namespace

MenuSettingsChoice MenuSettingsOf(const TWebIni& settings) {
  MenuSettingsChoice choice;
  choice.collapsible = settings.SPACESAVINGMENUS;
  choice.animated = settings.WEBTEMPLATE_ANIMATED;
  choice.clickable = settings.WEBTEMPLATE_CLICKABLE;
  choice.detachable = settings.WEBTEMPLATE_NAV_DETACH;
  choice.showFirstPage = !settings.HIDEFIRSTCATEGORYPAGE;
  choice.hideIndex = settings.HIDEINDEXURL;
  choice.pageHeaderAlign = settings.PAGEHEADERSALIGN;
  // Two settings fold into one choice: with PAGEHEADERSON off the type is 0 whatever
  // USETEXTPHEADERS holds.
  choice.pageHeadersType = !settings.PAGEHEADERSON ? 0 : settings.USETEXTPHEADERS ? 1 : 2;
  // SUBSUBPOS counts from 1 and the form from 0, so a stored 3 shows as position 2. Inside the
  // menu SUBSUBPOS is ignored.
  choice.submenuPosition = settings.USESUBSUBINMENU ? kInsideMenu : settings.SUBSUBPOS - 1;
  choice.submenuCollapsible = settings.SUBSUB_SPACESAVING;
  choice.submenuShowFirst = settings.SUBSUBSHOWFIRST;
  choice.submenuAlign = settings.SUBSUBALIGN;
  return choice;
}

int SubmenuAlignFor(int submenuPosition, int currentAlign) {
  if (submenuPosition == 0) return 0;
  if (submenuPosition == 2) return 1;
  return currentAlign;
}

MenuSettingsOutcome ApplyMenuSettings(const MenuSettingsChoice& c, TWebIni& s, TWeb_Module* module) {
  // The marks are gathered with |=, which runs every Assign; a short-circuiting || would skip the
  // writes after the first change.
  bool menus = false, refreshAll = false;
  // A control that is not visible leaves its setting alone. The detachable one differs: hidden, it
  // is written as false, and its change marks nothing.
  if (c.collapsibleVisible) menus |= Assign(s.SPACESAVINGMENUS, c.collapsible);
  if (c.animatedVisible) {
    menus |= Assign(s.WEBTEMPLATE_ANIMATED, c.animated);
    menus |= Assign(s.WEBTEMPLATE_CLICKABLE, c.clickable);
  }
  s.WEBTEMPLATE_NAV_DETACH = c.detachableVisible && c.detachable;
  refreshAll |= Assign(s.HIDEFIRSTCATEGORYPAGE, !c.showFirstPage);
  refreshAll |= Assign(s.HIDEINDEXURL, c.hideIndex);
  refreshAll |= Assign(s.PAGEHEADERSALIGN, c.pageHeaderAlign);
  refreshAll |= Assign(s.PAGEHEADERSON, c.pageHeadersType != 0);
  refreshAll |= Assign(s.USETEXTPHEADERS, c.pageHeadersType == 1);
  if (c.submenuPosition == kInsideMenu) {
    menus |= Assign(s.SUBSUBINMENU, true);
  } else {
    // Written only for positions outside the menu, so choosing "inside" keeps the last outside
    // position in the settings.
    refreshAll |= Assign(s.SUBSUBPOS, c.submenuPosition + 1);
    // This reads the old state, so it must come before USESUBSUBINMENU is overwritten below;
    // leaving the inside position needs new menus.
    if (s.USESUBSUBINMENU) menus = true;
    s.SUBSUBINMENU = false;
  }
  s.USESUBSUBINMENU = c.submenuPosition == kInsideMenu;
  menus |= Assign(s.SUBSUB_SPACESAVING, c.submenuCollapsible);
  menus |= Assign(s.SUBSUBSHOWFIRST, c.submenuShowFirst);
  refreshAll |= Assign(s.SUBSUBALIGN, c.submenuAlign);
  if (refreshAll) s.REFRESHALL = true;

  MenuSettingsOutcome outcome;
  outcome.menus = menus;
  outcome.refreshAll = refreshAll;
  // Saved before anything is built, so a build that breaks off still leaves
  // the choice, and the pages it asks to regenerate, on disk.
  outcome.saved = s.TrySaveSettings();
  if (!module) return outcome;
  // New menus take precedence: when both marks are set only PrepareProject is called and built
  // stays false. The build branch tests the setting itself, so a REFRESHALL left from earlier
  // starts a build even when nothing changed now.
  if (menus) {
    module->PrepareProject({});
  } else if (s.REFRESHALL) {
    outcome.built = module->BuildSite({});
    buildServices().UpdateEditorLayout();
  }
  return outcome;
}

}  // namespace vlm
