// The colour ramp of a gradient bar: 256 colours through up to four stops,
// and the pattern picture each style makes of it. Plain pixel work, drawn by
// the gradient bar control.
#pragma once
#include <array>
#include <vector>

#include "foundation/core/colours/colours.h"

namespace vlm::props {

enum class GradientStyle {
  gsCustom,
  gsRadialC,
  gsRadialT,
  gsRadialB,
  gsRadialL,
  gsRadialR,
  gsRadialTL,
  gsRadialTR,
  gsRadialBL,
  gsRadialBR,
  gsLinearH,
  gsLinearV,
  gsReflectedH,
  gsReflectedV,
  gsDiagonalLF,
  gsDiagonalLB,
  gsDiagonalRF,
  gsDiagonalRB,
  gsArrowL,
  gsArrowR,
  gsArrowU,
  gsArrowD,
  gsDiamond,
  gsButterfly,
  gsRadialRect,
};

// Stops 1 to 4 as colours (clNone leaves a middle stop out) and positions
// on a 0..255 scale.
struct GradientStops {
  std::array<TColor, 4> colors{clWhite, clNone, clNone, clBtnFace};
  std::array<int, 4> positions{0, 100, 150, 255};
};

struct RampOptions {
  bool reverse = false;  // the first and the last colour change places
  int shift = 0;         // -100..100: the first (or last) colour moves toward the other
  int rotation = 0;      // -100..100: the ramp is folded
};

using GradientRamp = std::array<TColor, 256>;

GradientRamp BuildGradientRamp(const GradientStops& stops, const RampOptions& options);

struct GradientPattern {
  int width = 0, height = 0;
  std::vector<TColor> pixels;  // row by row
  TColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The pattern of a style; gsCustom gives the 2 by 2 chequer of the first and
// the last ramp colour (an owner's own pattern replaces it).
GradientPattern BuildGradientPattern(GradientStyle style, const GradientRamp& ramp);

}  // namespace vlm::props
