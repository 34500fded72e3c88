/*
 * Shifts bytes up or down by an amount that depends on their position, with one helper serving
 * both directions.
 */
#include "foundation/core/text/encoding/scramble.h"

namespace vlm {
namespace {

// Stored passwords depend on these two amounts: never change them.
constexpr unsigned kEvenShift = 7;
constexpr unsigned kOddShift = 13;

std::string Shift(std::string_view s, bool forward) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned amount = i % 2 == 0 ? kEvenShift : kOddShift;
    const unsigned code = static_cast<unsigned char>(out[i]);
    // At position 0, 250 goes up to 257 & 0xFF = 1, and 1 comes back as 1 + 256 - 7 = 250.
    out[i] = static_cast<char>((forward ? code + amount : code + 256 - amount) & 0xFF);
  }
  return out;
}

}  // namespace

std::string ScrambleText(std::string_view s) { return Shift(s, true); }
std::string UnscrambleText(std::string_view s) { return Shift(s, false); }

}  // namespace vlm
