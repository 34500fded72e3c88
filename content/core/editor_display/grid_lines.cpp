#include "content/core/editor_display/grid_lines.h"

namespace vlm {

TColor GridLineColour(TColor behind) {
  const TColor rgb = ResolveColor(behind);
  if (rgb == RGBToColor(163, 188, 227)) return clBlack;
  const TColor light = RGBToColor(187, 187, 187);
  if (rgb == RGBToColor(236, 233, 216)) return light;
  // Mid greys would swallow the light grey, so they get a dark olive.
  if (rgb > RGBToColor(146, 146, 146) && rgb < RGBToColor(218, 218, 218)) return RGBToColor(121, 103, 2);
  return light;
}

}  // namespace vlm
