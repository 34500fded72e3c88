// Rounding as the program does it everywhere: halves go to the even neighbour.
#pragma once

namespace vlm {

double RoundHalfEven(double value);
inline long long RoundHalfEvenToInt(double value) { return static_cast<long long>(RoundHalfEven(value)); }

}  // namespace vlm
