/*
 * The snapshot is written first because the ribbon picture and the optional copy both build on the
 * saved file; an exception from the save ends the function before either.
 */
#include "shell/gui/ribbon/template_screenshot.h"

#include <exception>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "imaging/gui/control_snapshot.h"
#include "shell/core/ribbon/template_commands.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool SaveTemplateScreenshot(QWidget& browser) {
  const TWebIni* settings = WebIni();
  if (!settings) return false;
  try {
    SaveControlSnapshot(browser, ProjectScreenshotPath(*settings), 237, 400, 90);
  } catch (const std::exception& e) {
    ShowMessage(std::string("The template picture could not be saved: ") + e.what(), kIconError);
    return false;
  }
  mainWindowPort().ShowTemplatePicture(ProjectScreenshotPath(*settings));
  // The copy is tried only after a yes. A failed copy warns, yet the result stays true because the
  // project's own picture was saved.
  if (AskYesNo("Template Image in project is updated. Update Original Template image too?") &&
      !CopyScreenshotToTemplate(*settings))
    ShowMessage("The installed template's picture could not be updated.", kIconWarning);
  return true;
}

}  // namespace vlm
