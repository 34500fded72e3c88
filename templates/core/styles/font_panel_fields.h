// What the font panel of the style dialogs shows: a text style's family,
// size, colours, decoration and text properties, as the panel's controls
// hold them.
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"

namespace vlm {

struct FontPanelFields {
  std::string fontName;
  std::string size;  // "16px"
  TColor color = 0;
  TColor backColor = clNone;
  int decoration = 0;  // the panel's list: 0 none, 1 underline, 2 line-through
  bool bold = false, italic = false;
  std::string weight;
  std::string lineHeight;
  std::string textIndent;
  std::string textTransform;
  int variant = 0;
  std::string letterSpacing;  // "2px" or ""

  bool operator==(const FontPanelFields&) const = default;
};

}  // namespace vlm
