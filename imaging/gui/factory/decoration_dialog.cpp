/*
 * Keeps the picture that a decoration preview starts from and refreshes the preview when it
 * changes or a filling ends.
 */
#include "imaging/gui/factory/decoration_dialog.h"

#include "foundation/gui/colours/screen_pick.h"

namespace vlm {

DecorationDialog::DecorationDialog(TIFIni& settings, std::string projectFolder, QWidget* parent)
    : TfrmDefaultDialog(parent),
      settings_(settings),
      projectFolder_(std::move(projectFolder)),
      pick_(new ScreenColourPick(this)) {}

void DecorationDialog::SetPicture(const Picture& picture) {
  buffer_ = picture;
  RefreshPreview();
}

void DecorationDialog::EndFilling() {
  // Cleared first, so a preview that checks Filling() draws this time.
  filling_ = false;
  RefreshPreview();
}

}  // namespace vlm
