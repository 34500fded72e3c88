// The picture that stands for a Flash object in the page editor: a white
// box with a black frame and the program's Flash sign in the middle, saved
// as "flash_<width>_<height>.gif" in the project's images folder.
#pragma once
#include <string>

#include "document/core/graphic.h"

namespace vlm::editor {

struct FlashPlaceholder {
  richdoc::Graphic graphic;  // GIF bytes
  int width = 0, height = 0;
  std::string fileName;  // "flash_300_200.gif"
};

// The size is the requested one when above 0, else the given one; below 2
// it is 45. ProgramFolder holds "install/PageTemplates/flash.bmp" (drawn
// only when present); ImagesFolder receives the file. Throws PictureError
// when the file cannot be written, or for a size beyond the picture limits
// (before any memory is taken for it).
FlashPlaceholder MakeFlashPlaceholder(int requestedWidth, int requestedHeight, int width, int height,
                                      const std::string& imagesFolder, const std::string& programFolder);

}  // namespace vlm::editor
