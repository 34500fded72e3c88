/*
 * Runs the editor as a modal dialog and writes the picture back into the request only on
 * acceptance. The request's mode decides which layer is begun, after the image is set.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "imaging/gui/text_factory/text_factory_runner.h"

#include <QApplication>

#include "imaging/gui/text_factory/text_factory_dialog.h"

namespace vlm {

TextFactoryOutcome TextFactoryDialogPort::Run(TextFactoryRequest& request) {
  TtextFactory editor(DialogOwner());
  // Must be set before exec, since showing the dialog loads from it.
  editor.Settings = request.settings;
  editor.SetImage(request.picture.image);
  if (!request.title.empty()) editor.setWindowTitle(QString::fromStdString(request.title));
  const FrameRect rect{double(request.rect.left), double(request.rect.top), double(request.rect.right),
                       double(request.rect.bottom)};
  switch (request.mode) {
    case TextFactoryMode::kText: editor.BeginText(rect); break;
    case TextFactoryMode::kCrop: editor.BeginCrop(rect); break;
    case TextFactoryMode::kBlend:
      // With no picture to lay over, the editor is not shown at all.
      if (!editor.OpenPictureLayer()) return TextFactoryOutcome::kCancelled;
      break;
  }
  if (editor.exec() != QDialog::Accepted) return TextFactoryOutcome::kCancelled;
  // A crop has already been carried out by the time the dialog accepts; a text or picture layer is
  // merged here.
  request.picture = Picture(editor.Flatten());
  return TextFactoryOutcome::kAccepted;
}

}  // namespace vlm
