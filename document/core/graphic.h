// A picture as the document model holds it: the file's bytes and what they
// are. Decoding and drawing belong to the GUI; the model only carries them.
#pragma once
#include <string>

namespace vlm::richdoc {

struct Graphic {
  std::string format;  // "png", "jpeg", "gif", "svg", "bmp", "ico", "wmf", "emf"
  std::string bytes;
  int width = 0, height = 0;

  bool operator==(const Graphic&) const = default;
};

// The format a file extension stands for (any case, with or without the
// dot; none counts as ".jpg"); empty when no picture format has it.
std::string GraphicFormatOfExtension(std::string extension);

}  // namespace vlm::richdoc
