// A text made into a QR-code picture on the page: drawn here (no outside
// service sees the text), kept in the project's images/ and beside the page
// in its web folder.
#pragma once
#include <optional>
#include <string>

#include "editor/core/api/editor.h"

namespace vlm::editor {

// PNG bytes of the text's QR code, `scale` pixels a module and a quiet zone
// of four modules; nothing for an empty or too long text.
std::optional<std::string> QrPicturePng(const std::string& text, int scale);

struct QrPicturePlace {
  std::string imagesFolder;   // the project's images/
  std::string pageWebFolder;  // web/ + the page's folder
};

// Makes the picture under a free name based on "qr.png" in the images
// folder, copies it beside the page and inserts it at the caret. The name,
// or "" when nothing was made (an empty text, a failed write, a refusal).
std::string NewQrCode(IEditor& editor, const std::string& text, const QrPicturePlace& place);

}  // namespace vlm::editor
