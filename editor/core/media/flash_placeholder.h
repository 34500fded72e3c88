// The picture that stands for a Flash object in the page editor: a white
// box with a black frame and the program's Flash sign in the middle, saved
// as "flash_<width>_<height>.gif" (the object's size) in the project's
// images folder.
#pragma once
#include <string>

#include "document/core/graphic.h"

namespace vlm::editor {

// The largest placeholder drawn, a side. A movie's header may ask for a
// frame of many thousand pixels; the editor shows such an object at most
// this large, scaled with its proportions, and the page keeps its size.
inline constexpr int kLargestPlaceholderSide = 2048;

struct FlashPlaceholder {
  richdoc::Graphic graphic;   // GIF bytes, with the size drawn
  int width = 0, height = 0;  // the object's size
  std::string fileName;       // "flash_300_200.gif"
};

// The object's size is the requested one when above 0, else the given one;
// below 2 it is 45. The picture has that size, or is scaled down to fit
// kLargestPlaceholderSide (at least 1 pixel a side). ProgramFolder holds
// "install/PageTemplates/flash.bmp" (drawn only when present); ImagesFolder
// receives the file. Throws PictureError when the file cannot be written.
FlashPlaceholder MakeFlashPlaceholder(int requestedWidth, int requestedHeight, int width, int height,
                                      const std::string& imagesFolder, const std::string& programFolder);

}  // namespace vlm::editor
