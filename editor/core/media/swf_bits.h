// Bit fields of a movie header: read most significant bit first, starting at
// the highest bit of the first byte, as the movie format packs its records.
#pragma once
#include <cstdint>
#include <string_view>

namespace vlm::editor {

// `count` bits (0..32) from bit `position` as an unsigned number; bits past
// the end of `bytes` read as zero.
std::uint32_t ReadUnsignedBits(std::string_view bytes, int position, int count);
// The same field as an n-bit two's complement number.
std::int32_t ReadSignedBits(std::string_view bytes, int position, int count);

}  // namespace vlm::editor
