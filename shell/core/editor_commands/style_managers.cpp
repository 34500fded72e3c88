#include "shell/core/editor_commands/style_managers.h"

#include "foundation/core/ports/not_built.h"
#include "generation/core/styles/project_css.h"
#include "generation/core/styles/runtime_styles.h"
#include "site/core/ports/build_services.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

StyleManagerDialogs defaultDialogs;
StyleManagerDialogs* installedDialogs = nullptr;

bool AfterManager(TWebIni& settings, bool saved) {
  if (!saved) return false;
  buildServices().LoadTemplateStyles();
  WriteRuntimeStyles(settings);
  TProjectCss(settings).WriteSiteCss(settings.projectTemplateFolder, false);
  buildServices().ReloadBrowsePage();
  return true;
}

}  // namespace

bool StyleManagerDialogs::ShowFontStyles() {
  SayNotInThisVersion("Font Styles");
  return false;
}

bool StyleManagerDialogs::ShowParagraphStyles() {
  SayNotInThisVersion("Paragraph Styles");
  return false;
}

StyleManagerDialogs& styleManagerDialogs() { return installedDialogs ? *installedDialogs : defaultDialogs; }

StyleManagerDialogs* setStyleManagerDialogs(StyleManagerDialogs* dialogs) {
  StyleManagerDialogs* before = installedDialogs;
  installedDialogs = dialogs;
  return before;
}

bool ManageTextStyles(TWebIni& settings) { return AfterManager(settings, styleManagerDialogs().ShowFontStyles()); }

bool ManageParaStyles(TWebIni& settings) { return AfterManager(settings, styleManagerDialogs().ShowParagraphStyles()); }

}  // namespace vlm
