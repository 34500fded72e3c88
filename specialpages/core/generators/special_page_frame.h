// The page the build writes for a special page like any other page, inside
// the site's template: its PHP script prints it with the engine's output in
// place of the page content.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// The frame of the page Page stands on: its folder and file name, relative to
// the web folder ("documents/92.html").
std::string SpecialPageFrameFile(Dataset& page);

}  // namespace vlm
