/*
 * Decides whether a language's menus are regenerated now or wait in MENUBUILD_PENDING, a list of
 * names each ended by "|". A request passes through here after a menu change and ends either in
 * the page generation service or in that list.
 */
#include "site/core/tree/menu_update.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/prompter.h"
#include "site/core/ports/page_services.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// A language is listed once: "en|" becomes "en|de|" for "de", and a second request for "de" leaves
// it so.
void HoldBack(const std::string& language, TWebIni& settings) {
  if (FindField(settings.MENUBUILD_PENDING, language) == 0) settings.MENUBUILD_PENDING += language + "|";
}

}  // namespace

void RequestMenuUpdate(const std::string& language, TWebIni& settings, bool refreshPreview, bool firstLevel) {
  const bool nothingHeld = settings.MENUBUILD_PENDING.empty();
  if (settings.MENUBUILD_TIME <= 3 && !IsKeyDown(VK_SHIFT) && nothingHeld) {
    pageGenerationServices().RebuildLanguageMenus(language, refreshPreview, firstLevel);
    return;
  }
  // The question is put only while the list is empty; after that requests join it unasked, even
  // when regeneration is quick.
  if (!nothingHeld) {
    HoldBack(language, settings);
    return;
  }
  if (AskYesNo("Are you going to do more menu operations now? If Yes, Vellomar can wait with menus update.")) {
    pageViewPort().ShowPendingMenuUpdates();
    HoldBack(language, settings);
  } else {
    pageGenerationServices().RebuildLanguageMenus(language, refreshPreview, firstLevel);
  }
}

void RewriteSitemapIni(const std::string& language, const TWebIni& settings) {
  DeleteFiles(settings.ProjectFolder() + "sitemap.ini");
  pageGenerationServices().RebuildLanguageMenus(language, true, false);
}

}  // namespace vlm
