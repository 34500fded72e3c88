/*
 * Cuts the picture name out of a paragraph's CSS, passes it through SafeEntryPath and puts the
 * project's web folder in front.
 */
#include "content/core/backgrounds/paragraph_background.h"

#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/search/extract.h"

namespace vlm {

std::string ParagraphBackgroundPicture(std::string_view css, const std::string& projectFolder) {
  const std::string name = SafeEntryPath(ExtractBetween(css, "url(../", ")", {}, true));
  // An empty name goes back without the folder, so the caller can tell that there is no picture.
  return name.empty() ? name : projectFolder + "web/" + name;
}

}  // namespace vlm
