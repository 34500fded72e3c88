// Merging the head region of a generated page: the style sheet links, script
// elements and style elements that the passes put between the script markers
// are collected, each kept once, and written back as one link list, one
// script element and one style element.
#pragma once
#include <string>

namespace vlm {

// contentBuilder: the project's content-builder setting (CONTENTBUILDER).
std::string ConsolidateHeadBlocks(int pageType, const std::string& pageFolder, const std::string& html,
                                  bool contentBuilder);

}  // namespace vlm
