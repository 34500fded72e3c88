#include "foundation/core/text/numbers/numbers.h"

#include <cmath>

namespace vlm {

double RoundHalfEven(double value) {
  // nearbyint rounds to even in the default rounding mode, which we never change.
  return std::nearbyint(value);
}

}  // namespace vlm
