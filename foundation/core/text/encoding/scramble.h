// The reversible character shift of passwords kept in older settings files.
// Only for reading and writing that stored form; new secrets are kept in the
// protected store, never with this.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Raises each byte by one fixed amount at even positions (from 0) and by
// another at odd ones, wrapping within 0..255; same length as S.
std::string ScrambleText(std::string_view s);
// The inverse of ScrambleText.
std::string UnscrambleText(std::string_view s);

}  // namespace vlm
