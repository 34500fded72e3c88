/*
 * Cuts a button's first state into caps and middle for the caller's ButtonParts, and holds one
 * program-wide set, created on first use.
 */
#include "imaging/core/template_images/button_split.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_crop.h"

namespace vlm {

ButtonParts& templateButtonParts() {
  static ButtonParts parts;
  return parts;
}

bool SplitButtonImage(const std::string& fileName, int leftWidth, int rightWidth, ButtonParts& parts) {
  if (!IsFile(fileName)) return false;
  const Picture button = LoadPicture(fileName);
  const int height = button.height() / 3;
  int middleWidth = button.width() - leftWidth - rightWidth;
  if (middleWidth < 0) middleWidth = 20;
  if (leftWidth > 0) parts.left = CropPng(button, 0, leftWidth, height, 0, 0);
  // CropPng replaces a left of 0 by part × (width + 1), but part 0 makes that column 0 again, so a
  // button without a left cap still starts at its edge.
  parts.middle = CropPng(button, 0, middleWidth, height, 0, leftWidth);
  if (rightWidth > 0) parts.right = CropPng(button, 0, rightWidth, height, 0, button.width() - rightWidth);
  return true;
}

}  // namespace vlm
