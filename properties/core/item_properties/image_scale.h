// The scale macro a database picture field goes into a lister or shop page
// as: the picture sized by one of the scale methods, with what a click on it
// shows. The page editor holds it as an image scale placeholder, whose
// settings the item properties dialog reads back from its tag.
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

// A placeholder's settings, read from its tag's "<SCALE>" macro.
struct ImageScaleSettings {
  std::string fieldName;
  int method = 0;
  std::string sizeText = "0";
  int onClick = 4;   // 0 tooltip, 1 multibox, 2 url, 3 xzoom, 4 nothing
  std::string link;  // for multibox and url
  std::string floatMode = "none";
  std::string id;
};
ImageScaleSettings ReadImageScale(const std::string& params, int pageType);

}  // namespace vlm
