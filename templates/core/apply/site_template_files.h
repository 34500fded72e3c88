// The steps of applying a template that sort the site's pictures and
// scripts: which generated files of the previous template go, and which of
// the template's and the user's pictures take their place.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// The newsletter scripts that stay when special scripts are deleted: for
// each NEWSLETTER_MACROS entry holding "@0" (last first), "newsletter_" +
// its text before "@0" + ".php|".
std::string BuildNewsletterKeepList(const std::string& newsletterMacros);

// Deletes the generated scripts and buttons of the previous template from
// the web folder and its page folders (but the excluded ones, "rnd" and
// "contentbuilder"), and the project's generated buttons.
void DeleteGeneratedTemplateFiles(const TWebIni& settings, const std::string& projectFolder, bool deleteButtons,
                                  bool deleteSpecialScripts);

// The template copy's pictures into web/images/: all of them, then each
// "user_" picture under its plain name in place of its twin.
void CopyTemplatePictures(const std::string& projectFolder);

// The user's ".usr" pictures into web/images/ under the extension of the
// template picture they replace (the banner not while the first language
// has a site name or slogan), and the user's JPEG pictures as they are.
void CopyUserPictures(const TWebIni& settings, const std::string& projectFolder);

// The user's title pictures cti_0 .. cti_2 as web/images/cti_N.png when the
// template has that PNG, else as cti_N.jpg.
void CopyUserTitlePictures(const std::string& projectFolder);

// The editable pictures shown as slideshows (TEMPLATE_EDIMA blocks holding
// "<id>1</id>"): their lists and pictures into web/images/.
void ApplySlideshowPictures(const TWebIni& settings, const std::string& projectFolder);

}  // namespace vlm
