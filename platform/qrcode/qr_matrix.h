// QR codes over Debian's libqrencode: the module matrix of a text, for the
// caller to draw in any picture format.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vlm {

struct QrMatrix {
  int width = 0;           // modules per side
  std::vector<bool> dark;  // width × width, row by row
  bool At(int x, int y) const { return dark[static_cast<size_t>(y * width + x)]; }
};

// The text's bytes in the smallest version at medium error correction;
// nothing for an empty text or one too long for any version.
std::optional<QrMatrix> EncodeQr(const std::string& text);

}  // namespace vlm
