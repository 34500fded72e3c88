// Inflating one zlib stream held in memory, with a cap on the output so a
// small hostile stream cannot expand without bound.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

struct InflatedBytes {
  std::string bytes;   // at most the cap
  bool ended = false;  // the stream's end (and its check value) was reached
};

// The bytes `packed` inflates to, stopping once `cap` bytes are out. Nothing
// when the stream is corrupt before the cap is reached; a stream cut short
// gives what it held with `ended` false.
std::optional<InflatedBytes> InflateZlib(std::string_view packed, std::size_t cap);

}  // namespace vlm
