// The template pictures the user may replace: every picture for which the
// template copy's images/ holds an image map "<name>.map" (its mask), the
// headline background "banner" and the title pictures "cti_0" to "cti_2"
// among them. A user version "<target>.usr" in template_user/images/ holds
// the composed picture for the whole site, for one menu (the menu's suffix
// after the name) or for one page ("_" and the page's id after the name).
// The project setting TEMPLATE_EDIMA keeps, per picture, whether it is a
// single picture or a slideshow.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct TEditableImage {
  std::string name;
  int height = 0, width = 0;
  int mode = 0;  // 0 a picture, 1 a slideshow
  std::string captionStyle;
  bool changed = false;
  std::string entries;  // the slides' file names, each followed by "|"
  std::string slides;   // the slide list as lines
  int lastSlideNumber = 1;
};

inline constexpr const char* kDefaultCaptionStyle =
    "font: 28px Verdana, Geneva, Arial, Helvetica, sans-serif;color:#FFFFFF;left:10px;top:10px;";

// One record per image map of the folder, in name order; a map whose name
// could not be a plain file name is left out. Mode, caption style and
// entries come from the picture's TEMPLATE_EDIMA block.
std::vector<TEditableImage> BuildEditableImages(const std::string& templateImages, const std::string& edima);
// The <ID> of the picture's TEMPLATE_EDIMA block: 0 without one.
int StoredEdimaMode(const std::string& edima, const std::string& name);

// banner, cti_0, cti_1 and cti_2: pictures the user may replace per menu and page.
bool IsScopedPicture(const std::string& name);

// ".gif" when the template copy has <name>.gif, else ".png" for <name>.png,
// else ".jpg"; the banner takes the headline's extension.
std::string EditablePictureFormat(const std::string& templateImages, const std::string& name,
                                  const std::string& headlineExt);
// What the blend starts from: the user's "user_<name>.src" or
// "user_<name><ext>", else the template's "<name>.src", else "<name><ext>".
std::string TemplateSourceFile(const std::string& templateImages, const std::string& userImages,
                               const std::string& name, const std::string& ext);

// The user version shown for the scope: for a scoped picture the menu's
// version when there is one, else the page's, else the site's.
std::string EditTargetName(const std::string& name, const std::string& userImages, const std::string& menuSuffix,
                           int pageId);

// Where a composed picture is written (names without ".usr"): for a scoped
// picture the page's (PageId above 0) or the menu's version; in the site's
// default scope also the site's own.
struct SaveTargets {
  std::string base;
  std::string defaultName;  // "" when the site's version is not written too
};
SaveTargets EditedImageTargets(const std::string& name, const std::string& target, const std::string& menuSuffix,
                               int pageId, bool defaultScope, bool jpeg);

}  // namespace vlm
