// The base of the frame and watermark dialogs: the images wizard's settings
// they work on, the undecorated picture their preview decorates, the screen
// colour pick of their colour boxes and the folders of the project.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

class ScreenColourPick;
class TIFIni;

class DecorationDialog : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Settings: the wizard's, not owned. ProjectFolder ends in "/".
  DecorationDialog(TIFIni& settings, std::string projectFolder, QWidget* parent);

  // The undecorated picture; the preview shows it decorated.
  void SetPicture(const Picture& picture);
  virtual void RefreshPreview() = 0;

 protected:
  // Where presets keep their pictures: the project's "web/extimages/".
  std::string MediaFolder() const { return projectFolder_ + "web/extimages/"; }
  // While the controls are filled, the preview waits for one refresh at the end.
  void BeginFilling() { filling_ = true; }
  void EndFilling();
  bool Filling() const { return filling_; }

  TIFIni& settings_;
  std::string projectFolder_;
  ScreenColourPick* pick_;
  Picture buffer_;

 private:
  bool filling_ = false;
};

}  // namespace vlm
