/*
 * Cuts typed text down to its digits and tells a finished colour such as "#12ABef" from a
 * half-typed "#12ab".
 */
#include "foundation/core/colours/typed_colour.h"

#include <algorithm>

#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

std::string_view TypedColourDigits(std::string_view text) {
  std::string_view digits = TrimView(text);
  // Only one "#" goes: "##123456" keeps seven characters and fails the length test.
  if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
  return digits;
}

bool IsTypedHexColour(std::string_view text) {
  const std::string_view digits = TypedColourDigits(text);
  return digits.size() == 6 && std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

}  // namespace vlm
