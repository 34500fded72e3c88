// The settings of the image tools (TIFIni): the image factory's scale box,
// the images wizard's modes and sizes, frames, shadows, watermarks and the
// text factory's last text, font and window. One text form serves the
// project's "ifactory.ini" and the presets of the wizard and the frame
// dialog: a line per key, the key, "=" and the value (image_factory_keys.h).
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"

namespace vlm {

class TIFIni {
 public:
  using IfInt = int;
  using IfColour = TColor;
  using IfBool = bool;
  using IfText = std::string;
  using IfLines = std::string;

  // Not bound to a file: zeros, false and empty texts (not the defaults)
  // until LoadFromText.
  TIFIni() = default;
  // Bound to the file and loaded from it: a missing or unreadable file gives
  // every default.
  explicit TIFIni(const std::string& fileName);

  // Every key from the text: the first line that begins with the key and "="
  // (exact case) gives the rest of the line; a missing line, an empty value
  // or one that does not convert gives the key's default.
  void LoadFromText(const std::string& text);
  // Every key as a line, in the list's order, each ended by CRLF.
  std::string SaveToText() const;

  void LoadFromFile();
  // Writes the text to the bound file (atomically). A failed write is
  // reported through the message sink and gives false; an unbound object
  // writes nothing.
  bool SaveToFile() const;

  // The images wizard passes its controls height first (main height, main
  // width, pop-up height, pop-up width), so its preset keys are crossed.
  void StoreSizes(int a, int b, int c, int d);

  std::string FileName;

#define VLM_IF_KEY(key, kind, def) If##kind key{};
#include "imaging/core/factory/image_factory_keys.h"
#undef VLM_IF_KEY
};

}  // namespace vlm
