// The CSS rules of the nivo and 3D sliders appended to a page's style
// collector: bullets, captions, arrows and the thumbnail strip. Rules meant
// once per page (arrows of the nivo kind, caption links) are written only
// when the collector lacks them.
#pragma once
#include <string>

#include "generation/core/sliders/slider_params.h"

namespace vlm {

struct SliderCssInput {
  std::string selector;         // the wrapper, "#wrapsshow_3"
  std::string captionSelector;  // the caption box; "" for the kind's own
  SliderParams params;          // what to show and the fonts, sizes and strip
  int slideCount = 0;
  std::string projectFolder;  // gets the bullet picture in web/extimages/; "" copies none
  std::string programFolder;  // where the bullet pictures come from (presets/images/)
};

void BuildNivoSliderCss(const SliderCssInput& in, std::string& css);
void BuildSliceboxCss(const SliderCssInput& in, std::string& css);

}  // namespace vlm
