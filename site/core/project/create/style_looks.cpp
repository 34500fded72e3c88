/*
 * Judges a style from the files in its folder alone, so no project has to be open. Folder names
 * must end with a slash.
 */
#include "site/core/project/create/style_looks.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_template_colours.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"

namespace vlm {

std::string ShippedStylePicture(const std::string& styleFolder) {
  const std::string picture = styleFolder + "images/thumbnail.png";
  return !styleFolder.empty() && IsFile(styleFolder + "site.ini") && IsFile(picture) ? picture : std::string();
}

// Without a stylesheet, or without a body background in it, the colour is taken as white and the
// style counts as light.
bool StyleLooksDark(const std::string& styleFolder) {
  const std::string css = IsFile(styleFolder + "styles.css") ? LoadTextFile(styleFolder + "styles.css") : "";
  return ContrastTextColor(CssRuleBackgroundColor(css, "body", clWhite)) == clWhite;
}

}  // namespace vlm
