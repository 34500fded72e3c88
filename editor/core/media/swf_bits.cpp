/*
 * Picks big-endian bit fields out of a byte string; the signed reader takes its raw bits from the
 * unsigned one.
 */
#include "editor/core/media/swf_bits.h"

namespace vlm::editor {

std::uint32_t ReadUnsignedBits(std::string_view bytes, int position, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    const int bit = position + i;
    const std::size_t index = static_cast<std::size_t>(bit / 8);
    const int set = index < bytes.size() ? (static_cast<unsigned char>(bytes[index]) >> (7 - bit % 8)) & 1 : 0;
    value = (value << 1) | static_cast<std::uint32_t>(set);
  }
  return value;
}

std::int32_t ReadSignedBits(std::string_view bytes, int position, int count) {
  const std::uint32_t raw = ReadUnsignedBits(bytes, position, count);
  if (count <= 0 || count >= 32) return static_cast<std::int32_t>(raw);
  // Flipping the sign bit and subtracting it extends the sign: five bits 11111 are 31, 31 ^ 16 =
  // 15, and 15 - 16 = -1.
  const std::uint32_t sign = 1u << (count - 1);
  return static_cast<std::int32_t>((raw ^ sign)) - static_cast<std::int32_t>(sign);
}

}  // namespace vlm::editor
