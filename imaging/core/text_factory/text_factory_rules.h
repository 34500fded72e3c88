// The layer editor's rules that need no window: how the selection frame
// resizes with Shift (keeping its proportions) or Ctrl (about its centre),
// where a text's shadow copies go, the one softening pass of a blurred
// shadow, and the crop rectangle cut to the picture.
#pragma once
#include <vector>

#include "imaging/core/pictures/picture.h"

namespace vlm {

struct FrameRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool operator==(const FrameRect&) const = default;
};

// Which edges a drag moves.
struct FrameEdges {
  bool left = false, top = false, right = false, bottom = false;
};

// Shift: the old proportions fitted into the new size; the left and top
// edges stay where the drag put them.
FrameRect ResizeKeepingAspect(const FrameRect& old, const FrameRect& proposed);
// Ctrl: the dragged edges give the new half width or height about the old
// centre; the other stays; neither is below 2.
FrameRect ResizeAboutCentre(const FrameRect& old, const FrameRect& proposed, FrameEdges dragged);

// The offsets of the shadow copies of a text drawn at (5, 5): 6, 7 … for a
// width of 1, 2 ….
std::vector<int> TextShadowOffsets(int shadowWidth);

// Every pixel, row by row and in place, becomes the mean of each channel
// (alpha too) of its diagonal neighbours that lie inside the picture.
void SoftenDiagonally(Picture& picture);

// The frame rounded and cut to the picture: left and top within the
// picture, a negative right or bottom 1, one beyond the picture its edge.
PictureRect ClampCropRect(const FrameRect& frame, int pictureWidth, int pictureHeight);

}  // namespace vlm
