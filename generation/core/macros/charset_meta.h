// The charset of an 8-bit page: its meta tag names the page's charset, and
// on Western pages the typographic characters become entities, so the page
// reads the same whatever code page it is written in.
#pragma once
#include <string>

namespace vlm {

// For projects that write 8-bit pages (UNICODE2 off); the caller decides.
std::string FixCharsetMeta(const std::string& html, int charset);
std::string WesternCharactersToEntities(const std::string& html);

}  // namespace vlm
