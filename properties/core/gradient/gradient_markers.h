// The stop editor's arithmetic: stop percents on the bar's 0..255 scale, the
// place of each stop's marker under the bar, and how far a dragged marker may
// go before it meets a visible neighbour or the bar's end.
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/colours/colours.h"

namespace vlm::props {

// Stop colour text: empty, blank or "none" give clNone, otherwise the hex
// digits with or without "#", in either case.
TColor StopColor(std::string_view text);

// A stop percent on the 0..255 scale: above 100 counts as 100, never below 0.
int EditorPosition(int percent);
// Back to a percent, rounded half to even as the background panel keeps it.
int StopPercent(int editorPosition);

// The left of stop k's marker: its arrow centred over the stop.
int MarkerLeft(int barLeft, int barWidth, int editorPosition);
// The stop's place on the 0..255 scale where its marker was let go (a
// marker left of the bar counts as at its start).
int MarkerPosition(int markerLeft, int barWidth);

// The lower and upper limits (exclusive) of the left of stop `stop` (1..4)
// while it is dragged; `visible` and `lefts` hold the four markers.
std::pair<int, int> MarkerDragLimits(int stop, const std::array<bool, 4>& visible, const std::array<int, 4>& lefts,
                                     int barLeft, int barWidth);

}  // namespace vlm::props
