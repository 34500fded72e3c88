// Tinting a picture: every pixel keeps its brightness and takes one colour
// tone (the chroma pair Cb, Cr of the YCbCr model).
#pragma once
#include <cstdint>

namespace vlm {

// Pixels are 24-bit, bytes in the order blue, green, red; rows start
// `stride` bytes apart. An empty or missing buffer is left alone.
void ColorizeBitmap(std::uint8_t* pixels, int width, int height, int stride, std::uint8_t cb, std::uint8_t cr);

}  // namespace vlm
