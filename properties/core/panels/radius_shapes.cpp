/*
 * Works in both directions between corner radii and menu shapes: MarkedShape tests which radii are
 * set, and ShapeRadiusValue builds the text for a chosen shape. Both treat a zero radius as not
 * set through the same helper.
 */
#include "properties/core/panels/radius_shapes.h"

#include <initializer_list>

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {
namespace {

bool Set(const std::string& value) { return !value.empty() && value != "0" && value != "0px"; }

// " " + the first set value with its unit; "" when none is set.
std::string FirstSet(std::initializer_list<const std::string*> values) {
  // The leading blank lets the shape texts be joined without separators.
  for (const std::string* v : values)
    if (Set(*v)) return " " + AddPxUnit(*v);
  return "";
}

}  // namespace

RadiusShape MarkedShape(const RadiusTexts& t) {
  // The order decides when several tests fit: a vertical radius beats all others, and top-left,
  // top-right and bottom-left together mark the top corners. A single corner matches no pair and
  // gives kNoRadius.
  if (Set(t.allV)) return kElliptical;
  if (Set(t.all)) return kAllCorners;
  if (Set(t.topRight) && Set(t.topLeft)) return kTopCorners;
  if (Set(t.bottomRight) && Set(t.bottomLeft)) return kBottomCorners;
  if (Set(t.topLeft) && Set(t.bottomLeft)) return kLeftCorners;
  if (Set(t.topRight) && Set(t.bottomRight)) return kRightCorners;
  if (Set(t.topRight) && Set(t.bottomLeft)) return kDiagonalCorners1;
  if (Set(t.topLeft) && Set(t.bottomRight)) return kDiagonalCorners2;
  return kNoRadius;
}

std::string ShapeRadiusValue(int shape, const RadiusTexts& t) {
  std::string h = FirstSet({&t.all, &t.topLeft, &t.topRight, &t.bottomLeft, &t.bottomRight});
  if (h.empty()) h = " 10px";
  std::string v = FirstSet({&t.allV, &t.topLeftV, &t.topRightV, &t.bottomLeftV, &t.bottomRightV});
  // With no radius set at all, " 10px" is trimmed and stripped to 10, giving "40px".
  if (v.empty()) v = std::to_string(4 * ParseInt(ReplaceAll(Trim(h), "px", ""), 0)) + "px";
  const std::string zero = " 0";
  switch (shape) {
    case kAllCorners: return h;
    case kTopCorners: return h + h + zero + zero;
    case kBottomCorners: return zero + zero + h + h;
    case kLeftCorners: return h + zero + zero + h;
    case kRightCorners: return zero + h + h + zero;
    // CSS lists corners clockwise from the top left, so " 0 5px 0 5px" rounds top right and bottom
    // left.
    case kDiagonalCorners1: return zero + h + zero + h;
    case kDiagonalCorners2: return h + zero + h + zero;
    case kElliptical: return v + " /" + h;
    default: return "";
  }
}

bool HoldsSecondRadius(const std::string& css) {
  return ExtractBetween(css, "border-radius", ";").find('/') != std::string::npos;
}

}  // namespace vlm::props
