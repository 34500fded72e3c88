/*
 * Converts a gradient stop between its percent, its place on the 0..255 scale and the pixel
 * position of its marker, and limits how far a marker can be dragged. The functions keep no state.
 */
#include "properties/core/gradient/gradient_markers.h"

#include <algorithm>

#include "foundation/core/text/numbers/numbers.h"

namespace vlm::props {

TColor StopColor(std::string_view text) { return HtmlToColor(text); }

int EditorPosition(int percent) {
  // 50 percent is 127.5 and rounds to the even 128; StopPercent brings 128 (50.2) back to 50.
  return std::max(0, static_cast<int>(RoundHalfEven(std::min(percent, 100) / 100.0 * 255.0)));
}

int StopPercent(int editorPosition) { return static_cast<int>(RoundHalfEven(editorPosition * 100.0 / 255.0)); }

int MarkerLeft(int barLeft, int barWidth, int editorPosition) {
  return static_cast<int>(RoundHalfEven(double(barWidth) * editorPosition / 255.0)) + barLeft - 4;
}

int MarkerPosition(int markerLeft, int barWidth) {
  if (barWidth <= 0) return 0;
  return std::clamp(static_cast<int>(RoundHalfEven(double(std::max(markerLeft, -4)) / barWidth * 255.0)), 0, 255);
}

std::pair<int, int> MarkerDragLimits(int stop, const std::array<bool, 4>& visible, const std::array<int, 4>& lefts,
                                     int barLeft, int barWidth) {
  // The 4 pixels are the offset MarkerLeft uses, so start and end are the marker's left at 0 and
  // at 255.
  const int start = barLeft - 4;
  const int end = barLeft + barWidth - 4;
  // The nearest visible marker before (after) the stop, stops 1 and 4 always shown.
  int lower = start;
  for (int k = stop - 1; k >= 1; --k)
    if (visible[k - 1]) {
      lower = lefts[k - 1] - 1;
      break;
    }
  int upper = end;
  for (int k = stop + 1; k <= 4; ++k)
    if (visible[k - 1]) {
      upper = lefts[k - 1] - 1;
      break;
    }
  return {lower, upper};
}

}  // namespace vlm::props
