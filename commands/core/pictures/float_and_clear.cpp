/*
 * Checks the menu's numeric codes and passes them on to the editor as picture alignment or clear
 * flags.
 */
#include "commands/core/pictures/float_and_clear.h"

#include "editor/core/api/editor.h"

namespace vlm {

bool SetPictureFloat(editor::IEditor& editor, int floatCode) {
  std::optional<editor::PictureInfo> picture = editor.CurrentPictureInfo();
  // An unchanged float returns before the editor is written to.
  if (!picture || floatCode < 0 || floatCode > 2 || picture->align == floatCode) return false;
  picture->align = floatCode;
  return editor.SetCurrentPictureInfo(*picture);
}

// The two flags are left and right; an unknown code changes nothing.
bool SetClearSides(editor::IEditor& editor, int clearCode) {
  switch (clearCode) {
    case 0: return editor.SetClearFlags(true, false);
    case 1: return editor.SetClearFlags(false, true);
    case 2: return editor.SetClearFlags(true, true);
    case 3: return editor.SetClearFlags(false, false);
  }
  return false;
}

}  // namespace vlm
