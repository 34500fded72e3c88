/*
 * Turns a picture field and its scale settings into the %SCALE[...]% text, and lists the scale
 * methods a page type offers. A choice's place in that list is the number BuildScaleMacro switches
 * on, so the list and the switch have to change together.
 */
#include "specialpages/core/palette/image_scale.h"

#include <algorithm>
#include <vector>

#include "foundation/core/text/numbers/number_text.h"

namespace vlm {

ScaleMacro BuildScaleMacro(const ScaleMacroRequest& r) {
  ScaleMacro out;
  out.size = ParseInt(r.sizeText, 0);
  const int size = out.size;
  int width = 0, height = 0;
  switch (r.method) {
    case 1: width = size; break;
    case 2:
      height = size;
      // Page type 139 has no separate width and height choices, so its method 2 is the crop: size
      // 200 gives 200,200 here and 0,200 on other page types.
      if (r.pageType == 139) width = size;
      break;
    case 3: width = height = size; break;
    default: break;
  }
  static const char* const kModes[] = {"tooltip", "multibox", "url", "xzoom"};
  const std::string mode = r.onClick >= 0 && r.onClick <= 3 ? kModes[r.onClick] : "";
  // After the name: width, height, mode, link, float, id; the positions up
  // to the last one given are written, empty or not.
  std::vector<std::string> fields = {std::to_string(width), std::to_string(height), mode};
  if (mode == "multibox" || mode == "url") fields.push_back(r.link);
  if (!r.floatMode.empty() && r.floatMode != "none") {
    // The float is read by position, so an unused link still needs its empty place: tooltip with
    // "left" ends in "tooltip,,left".
    fields.resize(std::max<size_t>(fields.size(), 4));
    fields.push_back(r.floatMode);
  }
  if (!r.id.empty()) {
    // An id without a float leaves two empty places after the mode, or one after a link.
    fields.resize(std::max<size_t>(fields.size(), 5));
    fields.push_back(r.id);
  }
  out.macro = "%SCALE[%" + r.name + "%";
  for (const std::string& field : fields) out.macro += "," + field;
  out.macro += "]%";
  return out;
}

std::string GetImageScaleOptions(int pageType) {
  if (pageType == 138) return "Use Original Image\r\nAll Images Same Size\r\n";
  if (pageType == 139) return "Use Original Image\r\nAll Images Same Size\r\nCrop in Rectangle\r\n";
  return "Use Original Image\r\nAll Images Same Width\r\nAll Images Same Height\r\nCrop in Rectangle\r\n";
}

}  // namespace vlm
