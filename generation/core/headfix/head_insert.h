// Putting blocks into a generated page's head at the right place. Every page
// head holds "<!--scripts-->" and, after it, "<!--endscripts-->": page scripts
// and styles go at, between or before these markers.
#pragma once
#include <string>

namespace vlm {

inline constexpr const char* kScriptsMarker = "<!--scripts-->";
inline constexpr const char* kEndScriptsMarker = "<!--endscripts-->";

struct HeadPlacement {
  bool atScriptsMarker = false;  // place at "<!--scripts-->" when the page has it
  bool rootPage = false;         // the block's "../" links are made root-relative
  bool beforeMarker = false;     // in front of "<!--scripts-->" rather than after it
};

// The page with Block in its head; unchanged when the block is there already.
// At the scripts marker, the block's style sheet links go in front of the
// marker, and a block loading jQuery goes in front of it too, so that it loads
// before the page scripts. Otherwise the block goes before "<!--endscripts-->",
// or before "</head>" when the page lacks that marker.
std::string InsertIntoPageHead(const std::string& html, std::string block, HeadPlacement placement);

// A style element with Css in front of "<!--endscripts-->", or of "</head>"
// when the page lacks that marker.
void InsertStyleBlock(std::string& html, const std::string& css);

}  // namespace vlm
