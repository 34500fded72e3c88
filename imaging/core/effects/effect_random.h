// The random numbers of "Noise" and "Spray": a generator the caller seeds, so
// an effect can be repeated exactly.
#pragma once
#include <random>

namespace vlm {

using EffectRandom = std::mt19937;

// One of 0 to n − 1; 0 when n is 0 or 1 (or negative).
inline int RandomBelow(EffectRandom& random, int n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(random);
}

}  // namespace vlm
