/*
 * Rebuilds the menu files of one language and then carries them into its pages.
 * RebuildLanguageMenus works on a cursor of its own, writes three menu files into the language's
 * temporary folder, and hands the same engine to UpdateMenusInPages, which reads them back. Only
 * after that are the view reloaded, the refresh mark cleared and the time recorded.
 */
#include "generation/core/menus/menu_refresh.h"

#include <chrono>
#include <memory>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/clock.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/template_menus.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// W_CATEGORY of the language's first record; "" when it has none.
std::string FirstCategoryOf(Dataset& pages, const std::string& language) {
  // "First" follows the cursor's current index, so the caller sets W_INDEX before calling. The
  // cursor is left on the record found, or at the end.
  for (pages.First(); !pages.Eof(); pages.Next()) {
    if (pages.FieldByName("W_LANGUAGE").AsString() == language) return pages.FieldByName("W_CATEGORY").AsString();
  }
  return {};
}

void RecordMenuBuildTime(TWebIni& settings, const std::string& language, std::chrono::system_clock::time_point start) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(appClock().Now() - start).count();
  // Only the seconds within the hour are kept: 3725 seconds are stored as 125.
  settings.MENUBUILD_TIME = static_cast<int>(elapsed % 3600);
  const std::string entry = language + "|";
  const size_t at = settings.MENUBUILD_PENDING.find(entry);
  if (at != std::string::npos) settings.MENUBUILD_PENDING.erase(at, entry.size());
  // The panel stays while other languages are still listed.
  if (settings.MENUBUILD_PENDING.empty()) pageViewPort().HidePendingMenuUpdates();
}

}  // namespace

// An exception while building or patching leaves through here before the mark is cleared, so the
// language stays on the pending list.
void RebuildLanguageMenus(const std::string& language, TWebIni& settings, const std::string& projectFolder,
                          bool refreshView) {
  const auto start = appClock().Now();
  {
    Dataset pages;
    // The clone moves independently of dm().tabWeb, so walking the pages does not shift the record
    // selected there. The block ends its life before the view is reloaded.
    pages.CloneCursor(dm().tabWeb);
    pages.SetIndexFieldNames("W_INDEX");
    const std::string category = FirstCategoryOf(pages, language);
    TWebTemplate engine(settings, pages, projectFolder);
    engine.progress = false;
    engine.currentLanguage = language;
    engine.menuFolder = GetMenuTempFolder(language);
    if (settings.REFRESHALL) settings.RequestMenuRefresh();
    // Each name serves both as the template read and as the file written. All three are written
    // before the patching below, which loads LEVEL1MENU from menuFolder.
    for (const char* name : {"noframes.html", "LEVEL1MENU", "LEVEL2MENU"}) {
      BuildMenus(engine, false, engine.templateFolder + name, category, language, engine.menuFolder + name);
    }
    // The pages patched are those of the language just rebuilt, whatever
    // language the page tree shows.
    UpdateMenusInPages(engine, language, true);
  }
  if (refreshView) {
    try {
      buildServices().ReloadBrowsePage();
    } catch (const std::exception&) {
      // The view shows the old page until the user moves on; the menus are done.
    }
  }
  // Cleared only now because the patcher reads the refresh settings to decide which pages are due.
  settings.ClearMenuRefresh();
  RecordMenuBuildTime(settings, language, start);
}

}  // namespace vlm
