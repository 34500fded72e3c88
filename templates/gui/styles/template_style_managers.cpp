#include "templates/gui/styles/template_style_managers.h"

#include "generation/core/styles/site_sheet.h"
#include "templates/gui/styles/font_styles_dialog.h"
#include "templates/gui/styles/paragraph_styles_dialog.h"

namespace vlm {

bool TemplateStyleManagers::ShowFontStyles(TWebIni& settings) {
  FontStylesDialog dialog(OpenProjectSiteSheet(settings), settings, window_);
  return dialog.exec() == QDialog::Accepted;
}

bool TemplateStyleManagers::ShowParagraphStyles(TWebIni& settings) {
  ParagraphStylesDialog dialog(OpenProjectSiteSheet(settings), settings, window_);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vlm
