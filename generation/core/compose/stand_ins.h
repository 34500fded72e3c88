// Stand-ins for page passes that other parts of page generation provide and
// that have not arrived yet: each passes the page through unchanged. The
// composition and the menu refresh call them only through this file, so
// each goes when its real routine comes.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

namespace standin {

// The part of a template block for the category ("<!--category_NAME-->"
// parts); the whole block until the real routine comes.
std::string SelectCategoryBlock(const std::string& section, const std::string& category);
// Html in a full-size table with the body tag's background attributes.
std::string WrapInBackgroundTable(const std::string& bodyTag, const std::string& html);
// The page shows its header above an external link in the main window.
bool IsHeadedExternalPage(const TWebIni& settings, Dataset& page, const std::string& frame);

// Tooltip markers become classes with their start-up scripts.
std::string InsertTooltipScripts(const std::string& html, int pageType, const std::string& pageFolder);
// The language's footer at the page's footer macro.
std::string InsertPageFooter(Dataset& page, const std::string& html, const std::string& language, int pageType,
                             int pageId, const std::string& pageFolder, const std::string& fileName);
// The page's meta tags (title, description, keywords, robots) in its head.
std::string InsertPageMeta(Dataset& page, const std::string& html, const std::string& category);
// The page's own body attributes and head scripts.
std::string ApplyPageBodyAndScripts(Dataset& page, const std::string& html);
// The captcha script of the page's forms.
std::string InsertCaptchaScript(const std::string& html, const std::string& pageFolder, Dataset& page);
// The lightbox scripts the page's pictures need.
std::string InsertLightboxScripts(const std::string& html, const std::string& pageFolder);

}  // namespace standin
}  // namespace vlm
