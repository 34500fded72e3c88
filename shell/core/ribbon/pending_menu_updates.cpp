/*
 * Rebuilds the menus of the languages waiting in MENUBUILD_PENDING, then empties the list and
 * hides the notice in the page view.
 */
#include "shell/core/ribbon/pending_menu_updates.h"

#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "generation/core/menus/menu_refresh.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

int ApplyPendingMenuUpdates(TWebIni& settings) {
  // The loop runs over a copy, because the rebuilds may change MENUBUILD_PENDING while it is being
  // worked through.
  std::vector<std::string> languages;
  SplitToList(FieldSeparator(), settings.MENUBUILD_PENDING, languages);
  for (const std::string& language : languages)
    RebuildLanguageMenus(language, settings, settings.ProjectFolder(), true);
  settings.MENUBUILD_PENDING.clear();
  pageViewPort().HidePendingMenuUpdates();
  return static_cast<int>(languages.size());
}

}  // namespace vlm
