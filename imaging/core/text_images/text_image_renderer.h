// Drawing one text image file (a button, a title, a site name, a topic item,
// a font image) from its settings: one or two texts with shadows and blur on
// a background colour or picture, supersampled and scaled down, optionally
// rotated and glued between side pictures, written as GIF, PNG or JPEG.
#pragma once
#include <string>

namespace vlm {

struct TextImageRequest {
  std::string settings{};            // in and out: may get a new IMAGEWIDTH, or RECTLEFT on the layered path
  std::string text{};                // UTF-8
  std::string settings2{}, text2{};  // an optional second text with its own settings
  std::string templateFolder{};      // its "images/" holds background and side pictures
  std::string userFolder{};          // its "images/" holds ".usr" pictures and "user_" overrides
  std::string outputFile{};          // the extension chooses the format
  bool showProgress = false;         // show the written picture in the build progress
  int charset = 0;
  bool singleLine = true, singleLine2 = true;
  bool useWide = false;    // kept for callers; every text is Unicode
  bool pngMode = false;    // the background is a PNG with alpha, drawn on and written as it is
  bool noText = false;     // the first text's shadow and effects without its letters
  bool frameText = false;  // frames around a rotated text's rectangles, as a layout aid
};

// Writes the request's output file (only when its bytes change). A missing
// background picture writes nothing, except in PngMode, where a blank one is
// created. Throws PictureError for unreadable pictures, an unwritable output
// or a canvas beyond the picture limits (picture_limits.h).
void MakeTextImage(TextImageRequest& request);

}  // namespace vlm
