/*
 * Runs the generator dialog for a caller's request and writes the outcome back into it: the
 * temporary file, the layout and, when there is a target folder, the name of the copied picture.
 * InstallBackgroundGenerator registers this as the function behind the generator buttons.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "plugins/gui/background/background_generator_port.h"

#include <QApplication>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "plugins/gui/background/background_generator_dialog.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool ShowBackgroundGenerator(QWidget* owner, props::BackgroundGeneratorRequest& request) {
  const TWebIni* settings = WebIni();
  // Without open settings the project folder is empty, and the dialog then neither reads nor
  // writes patterns.ini.
  Tfrm_bggenerator dialog(request.kind, HtmlToColor(request.colour), settings ? settings->ProjectFolder() : "",
                          owner ? owner : DialogOwner());
  if (dialog.exec() != QDialog::Accepted) return false;
  request.generatedFile = dialog.ResultFile();
  request.generatedLayout = dialog.Layout();
  // A caller without a target folder gets the file in temp/, which the next run may overwrite.
  if (request.targetFolder.empty()) return true;

  // Only the box's file name counts: the picture never leaves the target folder.
  std::string name = FileNameOf(request.image);
  if (name == "." || name == "..") name.clear();
  // An image box holding "extimages/a.png" gives "a.png" here. An empty name, or a No, leads to a
  // free name made from defaultFile.
  if (name.empty() || !AskYesNo("Overwrite existing background image [" + request.image +
                                "]? Click NO if you want to save the background image under new name. "))
    name = FileNameOf(GetUniqueFileName(request.targetFolder, request.defaultFile, ""));
  EnsureFolder(request.targetFolder);
  // The box would name a picture that is not there.
  if (!CopyFileTo(request.generatedFile, request.targetFolder + name)) {
    ShowMessage("The background picture could not be copied to " + request.targetFolder + name, kIconError);
    return false;
  }
  request.image = request.nameOnly ? name : "extimages/" + name;
  return true;
}

void InstallBackgroundGenerator() {
  props::SetBackgroundGenerator(
      [](props::BackgroundGeneratorRequest& request) { return ShowBackgroundGenerator(nullptr, request); });
}

}  // namespace vlm
