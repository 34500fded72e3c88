// Relative addresses of content that ends up in a page of another folder (the
// PHP special pages, the randomizer's entries) moved by a prefix.
#pragma once
#include <string>

namespace vlm {

// Links, sources and player folders get Prefix ("../" + page folder, or
// "../rnd/" for the randomizer); anchors, absolute addresses, mail and
// script links and the special pages' URL placeholders are left as they were.
std::string RelocateRelativePaths(const std::string& html, const std::string& prefix, bool randomizer, int pageType);

}  // namespace vlm
