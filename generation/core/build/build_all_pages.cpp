/*
 * Builds the menu files language by language and then renders the pages in one call. The engine is
 * passed through all steps and carries the settings, the folders, the page table and the menu
 * selector text made along the way. Cancelling is checked between steps, and the changed marks are
 * touched only at the very end, so a build that stops early keeps them.
 */
#include "generation/core/build/build_all_pages.h"

#include <string>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/message_sink.h"
#include "generation/core/build/failed_page_writes.h"
#include "generation/core/engine/render_pages.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/menus/template_menus.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/outside_services.h"
#include "generation/core/support/page_files.h"
#include "generation/core/support/template_support_files.h"
#include "site/core/build/build_progress.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// An engine without progress is never treated as cancelled here.
bool Cancelled(const TWebTemplate& engine) { return engine.progress && BuildCancelled(); }

// The category of the language's first record; Previous when it has none.
std::string FirstCategoryOf(Dataset& pages, const std::string& language, const std::string& previous) {
  Dataset lookup;
  lookup.CloneCursor(pages);
  for (lookup.First(); !lookup.Eof(); lookup.Next())
    if (FieldTextOrEmpty(lookup, "W_LANGUAGE") == language) return FieldTextOrEmpty(lookup, "W_CATEGORY");
  return previous;
}

// The menu files of one language, from the template's files of those names.
void BuildLanguageMenus(TWebTemplate& engine, const std::string& language, const std::string& category) {
  const std::string menuFolder = GetMenuTempFolder(language);
  if (engine.settings.REFRESHALL) ResetFolder(menuFolder, false, engine.projectFolder);
  // Set before the menus are built, as BuildMenus gets the engine too. Each language replaces the
  // text of the one before.
  engine.menuSelectorText = BuildMenuComboBox(true, true, 0, 0, 1, engine.projectFolder, "", language);
  for (const char* name : {"noframes.html", "LEVEL1MENU", "LEVEL2MENU"})
    BuildMenus(engine, engine.progress, engine.templateFolder + name, category, language, menuFolder + name);
}

}  // namespace

void BuildAllPages(TWebTemplate& engine) {
  TWebIni& settings = engine.settings;
  // When no menus are due nothing sets this text again, so text from an earlier run would
  // otherwise reach RenderPages.
  engine.menuSelectorText.clear();
  // Only a warning: the build goes on without the file.
  if (!IsFile(engine.templateFolder + "site.ini"))
    ShowMessage("The site template is missing (template/site.ini)", kIconWarning);
  if (settings.REFRESHALL) {
    CopyStyleImages(engine.FindTemplateFile("styles.css"), engine.projectFolder + "web/images/", engine.projectFolder,
                    engine.programFolder);
  }
  if (Cancelled(engine)) return;

  std::string category;
  const int languages = settings.GetLanguageCount();
  for (int i = 1; i <= languages; ++i) {
    // Without menus to build nothing here changes: the first categories are
    // searched for only then, as the search walks the table.
    const bool menus = settings.REFRESHALL || settings.REFRESHMENUS;
    const std::string language = settings.GetLanguageName(i);
    // The category outlives the loop pass, so a language without records takes over that of the
    // language before it, or "" if it is the first.
    if (menus) category = FirstCategoryOf(engine.dataset, language, category);
    // Asked again after the search, which may have walked the whole table, and before any menu
    // file is written.
    if (Cancelled(engine)) return;
    if (menus) BuildLanguageMenus(engine, language, category);
  }
  if (IsFile(engine.projectFolder + "web/images/banner.map")) outsideServices().RegenerateBannerImages(false);

  RenderPages(engine, true);
  // RenderPages may have been cut short by a cancel, so the question is asked once more; pages not
  // yet rendered must keep their marks.
  if (engine.progress && !BuildCancelled()) {
    // The order matters: all marks are cleared first and those of the failed pages kept
    // afterwards, as clearing last would lose them.
    dm().ClearChangedFlags();
    KeepFailedPagesChanged(dm().tabWeb_clone);
  }
}

}  // namespace vlm
