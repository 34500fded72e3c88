// A renamed menu keeps its banner background, headline and title pictures:
// the user's files are renamed, and pages and menus already generated are
// patched so the pictures show without a new build.
#pragma once
#include <string>

namespace vlm {

// Renames banner<old suffix>.usr with its headline, and the menu's title
// picture versions, after a menu of the language was renamed.
void RenameCategoryBanner(const std::string& language, const std::string& oldCategory, const std::string& newCategory);

// In the generated pages of the language (wholeLanguage), of the menu (page
// id below 1) or of one page, and in the language's generated menu file (page
// id 0), every oldName + "." becomes newName + "." (ignoring case).
void ReplaceImageInPages(const std::string& menuFileName, const std::string& oldName, const std::string& newName,
                         int pageId, bool wholeLanguage, bool apply, const std::string& category,
                         const std::string& language);

}  // namespace vlm
