/*
 * Runs each style dialog modally on the stack and returns true only when it was accepted. The font
 * and paragraph dialogs start from the sheet opened for these settings, while the tooltip dialog
 * loads its own list from the project folder.
 */
#include "templates/gui/styles/template_style_managers.h"

#include "generation/core/styles/site_sheet.h"
#include "templates/gui/styles/font_styles_dialog.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/tooltips/tooltip_styles.h"
#include "templates/gui/styles/paragraph_styles_dialog.h"
#include "templates/gui/styles/tooltip_styles_dialog.h"

namespace vlm {

bool TemplateStyleManagers::ShowFontStyles(TWebIni& settings) {
  FontStylesDialog dialog(OpenProjectSiteSheet(settings), settings, window_);
  return dialog.exec() == QDialog::Accepted;
}

bool TemplateStyleManagers::ShowParagraphStyles(TWebIni& settings) {
  ParagraphStylesDialog dialog(OpenProjectSiteSheet(settings), settings, window_);
  return dialog.exec() == QDialog::Accepted;
}

bool TemplateStyleManagers::ShowTooltipStyles(TWebIni& settings) {
  TooltipStylesDialog dialog(settings, window_);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog is accepted only after hintstyles.ini was written, so the rebuild takes the new
  // styles. With no open project or web module it is skipped, and the result is still true.
  if (TProject* project = Project(); project && project->webModule)
    BuildTooltipStylesCss(settings.ProjectFolder() + "hintstyles.ini", project->webModule->tooltipCss,
                          project->webModule->tooltipSettings);
  return true;
}

}  // namespace vlm
