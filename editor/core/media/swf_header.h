// The header of a movie file inserted into a page: whether it is one, its
// version and its frame size, so the object can be sized to the movie.
#pragma once
#include <cstdint>
#include <string>

namespace vlm::editor {

struct TSwfHeaderInfo {
  // 0 when the file was read; 2 file not found, 5 access denied, 100 other
  // read errors; 255 any other failure (a body that does not inflate).
  std::uint8_t ErrorCode = 0;
  bool Valid = true;
  bool Compressed = false;
  std::uint8_t Version = 0;
  int Width = 0;   // pixels
  int Height = 0;  // pixels
};

// Reads the header of `fileName`. Raises nothing: every failure is in
// ErrorCode or Valid. A body too short to hold its frame rectangle is not valid.
void ReadSwfInfo(const std::string& fileName, TSwfHeaderInfo& info);

}  // namespace vlm::editor
