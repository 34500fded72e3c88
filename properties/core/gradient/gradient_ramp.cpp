/*
 * Makes a gradient in two steps: BuildGradientRamp turns the stops into 256 colours, and
 * BuildGradientPattern gives each pixel of a style's picture one of them. The ramp step orders the
 * stops, then applies reverse, shift and either the fold or plain interpolation, in that order. In
 * the pattern step PatternSize and PatternIndex belong together: the index formulas rely on the
 * exact size of their style's picture.
 */
#include "properties/core/gradient/gradient_ramp.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "foundation/core/text/numbers/numbers.h"

namespace vlm::props {
namespace {

struct Stop {
  TColor color;
  int position;
};

// The stops in drawing order: by position when a middle stop is used,
// otherwise the two ends, the later one last.
std::vector<Stop> OrderedStops(const GradientStops& stops) {
  std::vector<Stop> all;
  for (int i = 0; i < 4; ++i) all.push_back({stops.colors[i], stops.positions[i]});
  // With both middle stops clNone only the two ends can remain, so swapping them is all the
  // sorting needed. The stable sort keeps stops at equal positions in stop order.
  const bool middleUsed = stops.colors[1] != clNone || stops.colors[2] != clNone;
  if (middleUsed)
    std::stable_sort(all.begin(), all.end(), [](const Stop& a, const Stop& b) { return a.position < b.position; });
  else if (all[3].position < all[0].position)
    std::swap(all[0], all[3]);
  std::vector<Stop> used;
  // An end stop set to clNone is dropped as well, so the result holds from none to four stops.
  // Colours are resolved here because the later steps work on their red, green and blue values.
  for (const Stop& s : all)
    if (s.color != clNone) used.push_back({ResolveColor(s.color), s.position});
  return used;
}

int Round(double value) { return static_cast<int>(RoundHalfEven(value)); }

TColor Moved(TColor from, TColor toward, int percent) {
  // At 100 percent the result is the target colour itself; at 50 percent a channel going from 0 to
  // 255 becomes 128 (127.5 rounded to even).
  auto channel = [&](int a, int b) { return ClampByte(a + Round((b - a) * percent / 100.0)); };
  return RGBToColor(channel(RedOf(from), RedOf(toward)), channel(GreenOf(from), GreenOf(toward)),
                    channel(BlueOf(from), BlueOf(toward)));
}

// start + step × diff / length per channel, truncated toward zero.
TColor Between(TColor start, TColor end, int step, int length) {
  // Multiplying before dividing matters in whole numbers: from 0 to 255 at step 50 of 100 gives
  // 12750 / 100 = 127, while 50 / 100 first would give 0. The length must not be 0.
  auto channel = [&](int a, int b) { return ClampByte(a + step * (b - a) / length); };
  return RGBToColor(channel(RedOf(start), RedOf(end)), channel(GreenOf(start), GreenOf(end)),
                    channel(BlueOf(start), BlueOf(end)));
}

// Folds the ramp around one turning point and ignores the stop positions. A positive rotation runs
// from the first colour to the second and back: 50 gives r = 128, so the second colour is reached
// at index 127 and the first returns at 255. A negative one has the last colour at both ends and
// moves away from it by the difference between the first two stops, which with two stops leads to
// the first colour. The rounded r must not be 0, since the second branch would then divide by 0.
void Fold(GradientRamp& ramp, const Stop& first, const Stop& second, const Stop& last, int rotation) {
  const int r = Round(255.0 * rotation / 100.0);
  auto channels = [](TColor c) { return std::array<int, 3>{RedOf(c), GreenOf(c), BlueOf(c)}; };
  const auto a = channels(first.color), b = channels(second.color), z = channels(last.color);
  for (int i = 0; i < 256; ++i) {
    std::array<int, 3> v{};
    for (int k = 0; k < 3; ++k) {
      const int d = b[k] - a[k];
      if (r > 0)
        v[k] = i <= 254 - r ? a[k] + i * d / (255 - r) : a[k] + d * (255 - i) / r;
      else
        v[k] = i <= -r ? z[k] - i * d / (-r) : z[k] - d * (255 - i) / (255 + r);
    }
    ramp[i] = RGBToColor(ClampByte(v[0]), ClampByte(v[1]), ClampByte(v[2]));
  }
}

}  // namespace

GradientRamp BuildGradientRamp(const GradientStops& stops, const RampOptions& options) {
  GradientRamp ramp{};
  std::vector<Stop> used = OrderedStops(stops);
  if (used.empty()) {
    ramp.fill(clWhite);
    return ramp;
  }
  // Only the colours change places, the positions stay. This comes before the shift, so the shift
  // works on the reversed ends.
  if (options.reverse) std::swap(used.front().color, used.back().color);
  const int shift = std::clamp(options.shift, -100, 100);
  // A positive shift pulls the first colour toward the last, a negative one the last toward the
  // first; at 100 or -100 both ends are equal.
  if (shift > 0) used.front().color = Moved(used.front().color, used.back().color, shift);
  if (shift < 0) used.back().color = Moved(used.back().color, used.front().color, -shift);

  const int rotation = std::clamp(options.rotation, -100, 100);
  // Fold needs a second stop and a rounded turning point other than 0; otherwise the ramp is
  // interpolated as usual.
  if (rotation != 0 && used.size() > 1 && Round(255.0 * rotation / 100.0) != 0) {
    Fold(ramp, used[0], used[1], used.back(), rotation);
    return ramp;
  }
  std::size_t segment = 0;  // from used[segment] to used[segment + 1]
  for (int i = 0; i < 256; ++i) {
    while (segment + 1 < used.size() && i >= used[segment + 1].position) ++segment;
    // Outside the stops the ramp stays flat: before the first position it has the first colour,
    // from the last position on the last one.
    if (i < used.front().position || used.size() == 1) {
      ramp[i] = used.front().color;
    } else if (segment + 1 >= used.size()) {
      ramp[i] = used.back().color;
    } else {
      const Stop& s = used[segment];
      const Stop& e = used[segment + 1];
      // The loop above has moved past each stop already reached, so i lies from s.position up to
      // just before e.position.
      ramp[i] = Between(s.color, e.color, i - s.position, std::max(1, e.position - s.position));
    }
  }
  return ramp;
}

namespace {

// The radial sizes follow from this: across 181 pixels the longest distance is the root of 180² +
// 180², 254.6, which rounds to 255, the last ramp index.
int Distance(int dx, int dy) { return static_cast<int>(std::lround(std::sqrt(double(dx * dx + dy * dy)))); }

// The distance from a radial style's centre: the 181-pixel halves of a side
// of 362 are mirrored, so pixel 180 is the centre of each half.
int RadialIndex(GradientStyle style, int x, int y) {
  const int mx = x < 181 ? x : 361 - x;
  const int my = y < 181 ? y : 361 - y;
  switch (style) {
    case GradientStyle::gsRadialC: return Distance(180 - mx, 180 - my);
    case GradientStyle::gsRadialT: return Distance(180 - mx, y);
    case GradientStyle::gsRadialB: return Distance(180 - mx, 180 - y);
    case GradientStyle::gsRadialL: return Distance(x, 180 - my);
    case GradientStyle::gsRadialR: return Distance(180 - x, 180 - my);
    case GradientStyle::gsRadialTL: return Distance(x, y);
    case GradientStyle::gsRadialTR: return Distance(180 - x, y);
    case GradientStyle::gsRadialBL: return Distance(x, 180 - y);
    default: return Distance(180 - x, 180 - y);  // gsRadialBR
  }
}

// Gives the ramp index of a pixel. Within the size PatternSize gives for the style, each formula
// stays in 0..255; changing a size or a formula alone breaks that.
int PatternIndex(GradientStyle style, int x, int y) {
  using S = GradientStyle;
  switch (style) {
    case S::gsLinearH: return x;
    case S::gsLinearV: return y;
    // Rows 0 to 255 count down from 255 to 0 and rows 256 to 511 count up again, so the first ramp
    // colour lies in the middle and the last at both edges.
    case S::gsReflectedH: return y < 256 ? 255 - y : y - 256;
    case S::gsReflectedV: return x < 256 ? 255 - x : x - 256;
    case S::gsDiagonalLF: return x + y;
    case S::gsDiagonalLB: return y - x + 127;
    case S::gsDiagonalRF: return x + y > 254 ? x + y - 255 : 255 - x - y;
    case S::gsDiagonalRB: return std::abs(x - y);
    case S::gsArrowL: return y < 128 ? 255 - x - y : y - x;
    case S::gsArrowR: return y < 128 ? x - y + 127 : x + y - 128;
    case S::gsArrowU: return x < 128 ? 255 - x - y : x - y;
    case S::gsArrowD: return x < 128 ? y - x + 127 : x + y - 128;
    case S::gsDiamond:
      if (y < 128) return x < 128 ? 255 - x - y : x - y;
      return x < 128 ? y - x : x + y - 255;
    case S::gsButterfly:
      if (y < 128) return x < 128 ? x - y + 128 : 383 - x - y;
      return x < 128 ? x + y - 128 : y - x + 128;
    case S::gsRadialRect: return std::min({x, y, 511 - x, 511 - y});
    default: return RadialIndex(style, x, y);
  }
}

std::pair<int, int> PatternSize(GradientStyle style) {
  using S = GradientStyle;
  switch (style) {
    case S::gsCustom: return {2, 2};
    // A linear style changes in one direction only, so one row or column of pixels is enough.
    case S::gsLinearH: return {256, 1};
    case S::gsLinearV: return {1, 256};
    case S::gsReflectedH: return {1, 512};
    case S::gsReflectedV: return {512, 1};
    // x reaches 127 and y reaches 128, so x + y covers exactly 0 to 255; the extra row supplies
    // the last index.
    case S::gsDiagonalLF:
    case S::gsDiagonalLB: return {128, 129};
    case S::gsDiagonalRF:
    case S::gsDiagonalRB:
    case S::gsDiamond:
    case S::gsButterfly: return {256, 256};
    case S::gsArrowL:
    case S::gsArrowR: return {129, 256};
    case S::gsArrowU:
    case S::gsArrowD: return {256, 129};
    case S::gsRadialRect: return {512, 512};
    case S::gsRadialC: return {362, 362};
    case S::gsRadialT:
    case S::gsRadialB: return {362, 181};
    case S::gsRadialL:
    case S::gsRadialR: return {181, 362};
    default: return {181, 181};  // the corner styles
  }
}

}  // namespace

GradientPattern BuildGradientPattern(GradientStyle style, const GradientRamp& ramp) {
  GradientPattern p;
  std::tie(p.width, p.height) = PatternSize(style);
  p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
  // The custom style has to return before the loop, as PatternIndex has no case for it and would
  // treat it as a radial corner.
  if (style == GradientStyle::gsCustom) {
    p.pixels = {ramp.front(), ramp.back(), ramp.back(), ramp.front()};
    return p;
  }
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      p.pixels[static_cast<std::size_t>(y) * p.width + x] = ramp[std::clamp(PatternIndex(style, x, y), 0, 255)];
  return p;
}

}  // namespace vlm::props
