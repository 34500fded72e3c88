// The page a media object is put into: its folder and its charset.
#pragma once
#include <string>

namespace vlm {

// The page's folder under web/, ending in "/"; "" for the intro page or
// without a page.
std::string MediaPageFolder();
// The page language's font charset (0 without a page).
int MediaPageCharset();

}  // namespace vlm
