// The border-radius panel's corner shapes: which shape its menu marks for
// the current values, and the radius text a chosen shape loads.
#pragma once
#include <string>

namespace vlm::props {

// The ten radius texts: all corners and each corner, then the vertical ones.
struct RadiusTexts {
  std::string all, topLeft, topRight, bottomRight, bottomLeft;
  std::string allV, topLeftV, topRightV, bottomRightV, bottomLeftV;
};

// Menu tags, in menu order.
enum RadiusShape {
  kNoRadius = 1,
  kAllCorners,
  kTopCorners,
  kBottomCorners,
  kLeftCorners,
  kRightCorners,
  kDiagonalCorners1,
  kDiagonalCorners2,
  kElliptical,
};

// The shape the current values look like ("0" and "0px" count as not set).
RadiusShape MarkedShape(const RadiusTexts& texts);
// The value after "border-radius:" that the shape loads, sized from the
// first set radius (10px without one); elliptical corners take the first set
// vertical radius, or four times the first radius.
std::string ShapeRadiusValue(int shape, const RadiusTexts& texts);
// Whether the CSS's border-radius declaration holds a second radius ("/").
bool HoldsSecondRadius(const std::string& css);

}  // namespace vlm::props
