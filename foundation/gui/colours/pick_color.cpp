/*
 * Runs the colour dialog for a colour box or a bare colour and returns one result whether it was
 * accepted, cancelled or could not be shown. The start colour is settled before the dialog is
 * built, so both ways out without OK give the same answer.
 */
#include "foundation/gui/colours/pick_color.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "foundation/gui/colours/color_dialog.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/task_dialogs.h"

namespace vlm {

TColor PickColor(QLineEdit* box, TColor color, int& opacity) {
  TColor start = color;
  bool none = false;
  if (box) {
    none = box->text().toLower() == "none";
    start = none ? clWhite : ResolveColor(ColorEditColor(box));
  }
  if (!CanShowDialogs()) return none ? clNone : start;

  Tvlm_colordlg dialog;
  // A negative opacity means the caller has no use for one.
  dialog.track_opacity->setEnabled(opacity >= 0);
  dialog.busy = true;
  dialog.SelectColor("", start, opacity == -1 ? 100 : opacity);
  dialog.busy = false;
  dialog.FitToPalette();
  if (dialog.exec() == QDialog::Accepted) return dialog.ReadColor(opacity);
  return none ? clNone : start;
}

TColor PickColorWithPalette(TColor color, int& opacity) { return PickColor(nullptr, color, opacity); }

void ConnectColorBox(QLineEdit* box, QPushButton* select) {
  // With the box as context, Qt drops the connection when the box dies, so the captured pointer is
  // not used afterwards.
  QObject::connect(select, &QPushButton::clicked, box, [box] {
    int opacity = -1;
    // The result is written back even after a cancel; the local opacity is discarded.
    SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
  });
  FollowTypedColour(box);
}

}  // namespace vlm
