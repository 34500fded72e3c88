// The picture the editable images form shows: the user's picture placed at
// an offset inside the template picture and blended in through the
// template's mask, optionally over the last composition kept as merge
// work file.
#pragma once
#include <string>

#include "imaging/core/pictures/picture.h"

namespace vlm {

struct ImageComposition {
  std::string format;            // ".png", ".gif" or ".jpg": the template picture's
  Picture source;                // the template picture the blend starts from
  Picture mask;                  // the image map: black shows the user's picture
  std::string userFile;          // the user's picture
  int x = 0, y = 0;              // where its top-left corner lies in the template picture
  bool mask_ = true;             // "mask"
  bool softMask = true;          // "gradient" with Shift not held
  bool pngTransparency = false;  // "png transparancy" checked and offered
  std::string mergeFile;         // the merge work file to start from, "" for none
};

Picture ComposeEditableImage(const ImageComposition& how);

}  // namespace vlm
