// The properties of one item that commands read and write as a whole.
#pragma once
#include <optional>
#include <string>

#include "document/core/document.h"

namespace vlm::editor {

struct PictureInfo {
  std::string name;  // the name list: file, caption, kind
  std::optional<richdoc::Graphic> graphic;
  int align = 0;  // 0 default, 1 float left, 2 float right, 3..10 vertical alignments
  std::string tag;
  int width = 0, height = 0;  // 0: the picture's own size
  int spacing = 0;
  int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
  bool fixedSize = false;
  bool operator==(const PictureInfo&) const = default;
};

struct BulletInfo {
  std::string text;  // alternative text
  std::string imageList;
  int imageIndex = 0;
  std::string tag;
  bool operator==(const BulletInfo&) const = default;
};

// A horizontal line.
struct BreakInfo {
  richdoc::Colour color = richdoc::kNoColour;
  int width = 1;
  int style = 0;
  std::string tag;
  bool operator==(const BreakInfo&) const = default;
};

// Where links that enter the page come from; only shipped content may carry
// links that run editor commands.
enum class LinkOrigin { Command, Pasted, Dropped, Imported, Shipped };

}  // namespace vlm::editor
