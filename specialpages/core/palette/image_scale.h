// The scale macro a database picture field goes into a lister or shop page
// as: the picture sized by one of the scale methods, with what a click on it
// shows. The page editor holds it as an image scale placeholder.
#pragma once
#include <string>

namespace vlm {

struct ScaleMacroRequest {
  int pageType = 0;
  std::string name;      // the field, "image1"
  int method = 0;        // 0 original size, 1 same width, 2 same height (both on page type 139), 3 crop
  std::string sizeText;  // pixels
  int onClick = 0;       // 0 tooltip, 1 multibox, 2 url, 3 xzoom, any other none
  std::string link;      // multibox group or url
  std::string floatMode;
  std::string id;
};

struct ScaleMacro {
  std::string macro;  // "%SCALE[%image1%,200,0,multibox,]%"
  int size = 0;       // the size asked for, 0 when none
};

ScaleMacro BuildScaleMacro(const ScaleMacroRequest& request);

// The scale methods a page type offers, one a line, in method order.
std::string GetImageScaleOptions(int pageType);

}  // namespace vlm
