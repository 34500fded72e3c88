// The template's customisable pictures at build time: the title pictures
// cti_0 .. cti_2 that the user may replace for the site, a menu or a page,
// and the headline (banner) picture carrying each language's site name and
// slogan, which "%IMAGE:BANNER%" in the page frame and CSS stands for.
// All work on the open project; user pictures are template_user/images/*.usr.
#pragma once
#include <string>

namespace vlm {

// "" for an empty menu name, else "_" and the name with other characters
// than letters, digits and "_" made "_" (high ones hex), in lower case.
std::string GetCategorySuffix(const std::string& category);
// The headline pictures' extension: ".png" when COMPANYTITLEIMAGE names
// title.png, ".jpg" when its FORCE_JPG is true (the default), else ".gif".
std::string GetHeadlineExt();
// [<language>_]headline<CategorySuffix><ext>, and that name in web/images/;
// the language part as HeadlineLanguagePart makes it, so a language given as
// shown (the page tree) or as stored (a build) names the same picture.
std::string GetHeadlineFileName(const std::string& language, const std::string& category);
std::string GetHeadlineImagePath(const std::string& language, const std::string& category);

// The page's title pictures redirected to the user's version for the page
// (W_ID above 0) or, else, for its menu; only pictures EDITABLEIMAGES lists.
std::string ApplyCategoryTitleImages(const std::string& html, const std::string& category, int pageId);
// The menu's (or page's) title pictures copied into web/images/ when missing
// there; the address "../images/<name><ext>" of the last one (cti_0's).
std::string PrepareCategoryTitleImages(const std::string& category, int pageId);
// The title pictures a menu text names, redirected to the user's version
// when it could be put into web/images/; imageUrl the last one's address.
std::string ApplyMenuTitleImages(const std::string& html, const std::string& category, int pageId,
                                 std::string& imageUrl);

// Draws the headline of a language for a menu (with the menu's own banner
// background when the user gave one) from the template's site-name settings.
void RenderHeadlineImage(const std::string& category, const std::string& language, const std::string& userBanner);
// "%IMAGE:BANNER%" (any of its spellings) replaced by the address of the
// language's (and menu's) headline, drawn first when missing.
std::string ReplaceBannerTokens(const std::string& html, const std::string& category, const std::string& language);
// Draws the headlines of every banner background and language: all with
// force, else only the missing ones.
void RegenerateBannerImages(bool force);

}  // namespace vlm
