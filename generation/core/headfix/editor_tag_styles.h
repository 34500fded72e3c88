// The tag style list of an online editor's settings: the body, link, paragraph
// and heading tags with the fonts of the site's text styles.
#pragma once
#include <functional>
#include <string>

namespace vlm {

// Puts the font declarations of text style N in place of "%STYLE%" in an
// entry (the site text-style sheet provides it).
using FontCssFiller = std::function<std::string(int textStyle, const std::string& entry)>;

// Entry with its first "%ID%" set to Tag and the fonts of the text style
// filled in; "%BACKGROUND%" stays for the caller.
std::string TagStyleEntry(int textStyle, const std::string& tag, const std::string& entryTemplate,
                          const FontCssFiller& fillFonts);

// The settings template with the tag style list at its first "%ADDITIONAL_TAGS%".
std::string FillEditorTagStyles(const std::string& settingsTemplate, const FontCssFiller& fillFonts);

}  // namespace vlm
