// Where a text image's background picture comes from and how the pieces of a
// finished image are glued.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "imaging/core/pictures/picture.h"

namespace vlm {

struct BackgroundFile {
  std::string folder;  // ending with "/"
  std::string name;
  std::string path() const { return folder + name; }
};

// The background picture of Name: from the template's "images/" (the user's
// for a ".usr" name), then overridden by the user's "user_" + Name or Name
// with ".usr". Names from settings (which may come with a downloaded
// template) count only as plain file names: anything else is missing.
// Missing gives nothing.
std::optional<BackgroundFile> FindBackground(const std::string& name, const std::string& templateFolder,
                                             const std::string& userFolder);
// Where a missing background would be looked for first (the blank PNG of
// PngMode is made there); nothing for a name that is not a plain file name.
std::optional<BackgroundFile> BackgroundHome(const std::string& name, const std::string& templateFolder,
                                             const std::string& userFolder);

// The side pictures "L_" + name and "R_" + name beside the background, empty
// when missing.
struct SidePictures {
  Picture left, right;
};
SidePictures LoadSidePictures(const BackgroundFile& background);

// The pieces side by side from the left, as high as the first; the others
// stretched to that height at their own widths. Empty pieces are left out.
Picture GlueSideBySide(const std::vector<const Picture*>& pieces);

}  // namespace vlm
