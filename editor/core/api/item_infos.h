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

// Where links that enter the page come from; only shipped content and drags
// from the program's own widgets may carry links that run editor commands.
// Imported: a dropped document or text file. Commands make their own links,
// which are not read again.
enum class LinkOrigin { Command, Pasted, Dropped, Imported, Shipped, OwnDrag };

// A link arriving in the page, as the host's reader sees it. The reader may
// change the text style, the text and the tag (empty: no link), or mark the
// link handled: a dropped address then inserts nothing, and a link inside
// pasted or dropped content stays as its text or picture without the link.
struct LinkReading {
  std::string target;
  std::string text;    // the text shown; empty for pictures
  int textStyle = -1;  // -1: a picture
  std::string tag;     // the item's tag as it will be inserted
  LinkOrigin origin = LinkOrigin::Pasted;
  bool handled = false;
};

}  // namespace vlm::editor
