// The preview page of the List Styles dialog: the template's five styles and
// the custom ones that are not hidden, each with its edit (and delete) link
// and a sample of four nested lists in its classes, the editing block above
// them while a style is edited, and the CSS the site gives the styles.
#pragma once
#include <string>

#include "document/core/style_sheet.h"

namespace vlm {

struct ListStylesPreview {
  std::string styles;      // the editing block and the list
  std::string mainStyles;  // the CSS of every shown style
  std::string names;       // the shown names, each followed by "|"
};

// Edited: the style being edited, -1 for none. WebFolder: where the bullet pictures lie.
ListStylesPreview BuildListStylesPreview(const richdoc::StyleSheet& sheet, int edited, const std::string& webFolder);

}  // namespace vlm
