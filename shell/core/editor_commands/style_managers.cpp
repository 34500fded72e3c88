/*
 * Runs the style dialogs through a replaceable dialog object and then brings the editor, the
 * written styles and the browse page up to date. Each command first posts a pending page edit,
 * then shows its dialog. The font, paragraph and list commands share one refresh that runs only
 * after OK, while the tooltip command stores the page record again instead.
 */
#include "shell/core/editor_commands/style_managers.h"

#include "foundation/core/ports/not_built.h"
#include "generation/core/styles/runtime_styles.h"
#include "generation/core/styles/web_font_services.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

StyleManagerDialogs defaultDialogs;
// Not owned: nothing here deletes it, so the installer must keep the object alive until it sets
// another one or nullptr.
StyleManagerDialogs* installedDialogs = nullptr;

void PostPageBeforeManager() {
  Dataset& pages = dm().tabWeb;
  if (pages.Active()) PostIfEditing(pages);
}

bool AfterManager(TWebIni& settings, bool saved) {
  if (!saved) return false;
  // The shown page loads again over the new sheet: its own styles follow the
  // site's, and when they moved its text is re-mapped and counts as edited.
  buildServices().LoadTemplateStyles();
  mainWindowPort().ApplyRemappedPageStyles();
  WriteRuntimeStyles(settings);
  RefreshProjectFonts(settings);
  buildServices().ReloadBrowsePage();
  return true;
}

}  // namespace

bool StyleManagerDialogs::ShowFontStyles(TWebIni&) {
  SayNotInThisVersion("Font Styles");
  return false;
}

bool StyleManagerDialogs::ShowParagraphStyles(TWebIni&) {
  SayNotInThisVersion("Paragraph Styles");
  return false;
}

bool StyleManagerDialogs::ShowListStyles(TWebIni&) {
  SayNotInThisVersion("List Styles");
  return false;
}

bool StyleManagerDialogs::ShowTooltipStyles(TWebIni&) {
  SayNotInThisVersion("Tooltip Styles");
  return false;
}

StyleManagerDialogs& styleManagerDialogs() { return installedDialogs ? *installedDialogs : defaultDialogs; }

// Gives back the pointer that was set before, nullptr when the default was in use, so a caller can
// restore the earlier state by passing that result in again.
StyleManagerDialogs* setStyleManagerDialogs(StyleManagerDialogs* dialogs) {
  StyleManagerDialogs* before = installedDialogs;
  installedDialogs = dialogs;
  return before;
}

bool ManageTextStyles(TWebIni& settings) {
  PostPageBeforeManager();
  return AfterManager(settings, styleManagerDialogs().ShowFontStyles(settings));
}

bool ManageParaStyles(TWebIni& settings) {
  PostPageBeforeManager();
  return AfterManager(settings, styleManagerDialogs().ShowParagraphStyles(settings));
}

bool ManageListStyles(TWebIni& settings) {
  PostPageBeforeManager();
  return AfterManager(settings, styleManagerDialogs().ShowListStyles(settings));
}

bool ManageTooltipStyles(TWebIni& settings) {
  PostPageBeforeManager();
  const bool saved = styleManagerDialogs().ShowTooltipStyles(settings);
  // The page is generated again with the tooltips as they are now.
  Dataset& pages = dm().tabWeb;
  // An empty table has no record to put in edit. A record already in edit skips Edit and is only
  // posted.
  if (pages.Active() && !pages.IsEmpty()) {
    if (!IsEditing(pages)) pages.Edit();
    pages.Post();
  }
  return saved;
}

}  // namespace vlm
