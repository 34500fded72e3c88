/*
 * Picks one of two style dialogs by MOBILE_V20; the first works on the settings itself, so its
 * result is ignored, while the other's list is stored here.
 */
#include "commands/gui/mobile/mobile_pages_style.h"

#include "commands/gui/mobile/mobile_colors2_dialog.h"
#include "commands/gui/mobile/mobile_colors_dialog.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void ShowMobilePagesStyle(QWidget* parent) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  if (settings->MOBILE_V20) {
    Tfrm_mobilecolors2 dialog(*settings, parent);
    dialog.Init(settings->MOBILE_COLORS, settings->MOBILE_CSS);
    dialog.exec();
    return;
  }
  Tfrm_mobilecolors dialog(*settings, parent);
  dialog.SetColors(settings->MOBILE_COLORS);
  // GetColors(true) also writes mobile.css; Cancel keeps the stored list.
  if (dialog.exec() == QDialog::Accepted) settings->MOBILE_COLORS = dialog.GetColors(true);
}

}  // namespace vlm
