/*
 * Chooses, copies and draws the pictures that a site can vary by menu or page, and points the HTML
 * at them. A title picture is looked for as the page's version first and the menu's second, with
 * ".usr" files in the user's folder as the source and web/images/ as the target. Headlines are
 * drawn per language and menu, and a menu without its own banner background falls back to the
 * language's common one. The file names all come from GetCategorySuffix and GetHeadlineFileName,
 * so drawing, replacing and renaming agree on them.
 */
#include "templates/core/images/title_images.h"

#include <array>
#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/styles/title_image.h"
#include "imaging/core/text_images/key_lines.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The order matters: loops that report an address run backwards, so that cti_0 comes last and its
// address is the one left.
constexpr std::array<const char*, 3> kTitleNames{"cti_0", "cti_1", "cti_2"};

struct Folders {
  std::string templateImages, userImages, webImages;
};

Folders FoldersOf(const TWebIni& settings) {
  return {settings.projectTemplateFolder + "images/", settings.userTemplateFolder + "images/",
          settings.ProjectFolder() + "web/images/"};
}

bool Listed(const TWebIni& settings, const std::string& name) {
  // The dot makes sure that a whole picture name is listed, not just the start of a longer one
  // such as "cti_0_news".
  return PosText(name + ".", settings.EDITABLEIMAGES) > 0;
}

std::string TitleExt(const Folders& f, const std::string& name) {
  // The template's own picture decides the extension, and user versions are published under it
  // too, whatever they were made from. Without a PNG in the template it is ".jpg".
  return IsFile(f.templateImages + name + ".png") ? ".png" : ".jpg";
}

std::string PageVersion(const Folders& f, const std::string& name, int pageId) {
  const std::string base = name + "_" + std::to_string(pageId);
  // Page 12 with a file cti_0_12.usr gives "cti_0_12". An empty result tells the callers to use
  // the menu's version, and ids of 0 or below always give that.
  return pageId > 0 && IsFile(f.userImages + base + ".usr") ? base : "";
}

std::string NameSettings() {
  const TWebIni* settings = WebIni();
  return settings
             ? ReadTemplateSection(settings->userTemplateFolder, settings->projectTemplateFolder, "COMPANYTITLEIMAGE")
             : "";
}

}  // namespace

std::string GetCategorySuffix(const std::string& category) {
  return category.empty() ? "" : "_" + LowerAscii(ReplaceNonWordChars(category, true));
}

std::string GetHeadlineExt() {
  const std::string block = NameSettings();
  if (PosText("title.png", block) > 0) return ".png";
  const std::string forceJpg = GetKeyLineValue(block, "FORCE_JPG ");
  // ".gif" needs an explicit false value, as a missing one counts as TRUE.
  return ParseBoolExpr(forceJpg.empty() ? "TRUE" : forceJpg) ? ".jpg" : ".gif";
}

std::string GetHeadlineFileName(const std::string& language, const std::string& category) {
  return HeadlineLanguagePart(WebIni(), language) + "headline" + GetCategorySuffix(category) + GetHeadlineExt();
}

std::string GetHeadlineImagePath(const std::string& language, const std::string& category) {
  const TWebIni* settings = WebIni();
  return settings ? FoldersOf(*settings).webImages + GetHeadlineFileName(language, category) : "";
}

std::string ApplyCategoryTitleImages(const std::string& html, const std::string& category, int pageId) {
  const TWebIni* settings = WebIni();
  if (!settings) return html;
  const Folders f = FoldersOf(*settings);
  const std::string suffix = GetCategorySuffix(category);
  std::string result = html;
  for (const std::string name : kTitleNames) {
    if (!Listed(*settings, name)) continue;
    const std::string ext = TitleExt(f, name);
    // Replaces "cti_1.jpg" by "cti_1_12.jpg" for page 12, or by "cti_1_news.jpg" for the menu
    // "News". Only the first mention of each picture changes, and without a user version the
    // template's name stays.
    if (const std::string page = PageVersion(f, name, pageId); !page.empty())
      result = ReplaceFirstNoCase(result, name + ext, page + ext);
    else if (IsFile(f.userImages + name + suffix + ".usr"))
      result = ReplaceFirstNoCase(result, name + ext, name + suffix + ext);
  }
  return result;
}

std::string PrepareCategoryTitleImages(const std::string& category, int pageId) {
  const TWebIni* settings = WebIni();
  if (!settings) return "";
  const Folders f = FoldersOf(*settings);
  const std::string suffix = GetCategorySuffix(category);
  std::string url;
  for (auto it = kTitleNames.rbegin(); it != kTitleNames.rend(); ++it) {
    const std::string name = *it;
    if (!Listed(*settings, name)) continue;
    std::string base = PageVersion(f, name, pageId);
    if (!base.empty() && suffix.empty()) base = name;
    if (base.empty()) base = name + suffix;
    const std::string ext = TitleExt(f, name);
    // A picture already in web/images/ is kept, so a changed user picture shows up only once the
    // old copy is gone. Without a user version the template's picture is copied under the menu's
    // name, so the address still leads to a file.
    if (!IsFile(f.webImages + base + ext))
      CopyFileTo(IsFile(f.userImages + base + ".usr") ? f.userImages + base + ".usr" : f.templateImages + name + ext,
                 f.webImages + base + ext);
    url = "../images/" + base + ext;
  }
  return url;
}

std::string ApplyMenuTitleImages(const std::string& html, const std::string& category, int pageId,
                                 std::string& imageUrl) {
  // Cleared before the first return, so the caller never sees an address left from an earlier
  // call.
  imageUrl.clear();
  const TWebIni* settings = WebIni();
  if (!settings) return html;
  const Folders f = FoldersOf(*settings);
  std::string result = html;
  for (auto it = kTitleNames.rbegin(); it != kTitleNames.rend(); ++it) {
    const std::string name = *it;
    if (PosText(name, result) == 0) continue;
    std::string base = PageVersion(f, name, pageId);
    if (base.empty()) base = name + GetCategorySuffix(category);
    const std::string ext = TitleExt(f, name);
    // There is no template picture to fall back on here, so the copy may bring nothing. The next
    // line therefore checks for the file before the menu text is changed.
    if (!IsFile(f.webImages + base + ext)) CopyFileTo(f.userImages + base + ".usr", f.webImages + base + ext);
    if (IsFile(f.webImages + base + ext)) result = ReplaceFirstNoCase(result, name, base);
    imageUrl = "../images/" + base + ext;
  }
  return result;
}

void RenderHeadlineImage(const std::string& category, const std::string& language, const std::string& userBanner) {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  const Folders f = FoldersOf(*settings);
  std::string nameSettings = NameSettings();
  std::string menu = category, banner = userBanner;
  if (!menu.empty()) {
    // The menu's own background takes the place of userBanner, which is used as given only when
    // the category is empty.
    banner = "banner" + GetCategorySuffix(menu) + ".usr";
    if (IsFile(f.userImages + banner))
      nameSettings = SetKeyLineValue(nameSettings, "BACKIMAGEPATH", banner);
    else
      menu.clear();
  }
  // The extension follows the settings as drawn; every headline shares it.
  const std::string fallback = IsSingleEntryName(banner) ? f.userImages + banner : "";
  // The lambda holds menu by reference, so its final value, cleared or not, decides the target
  // path. It ignores the second argument it is given.
  RenderHeadlinePicture(
      language, *settings,
      {nameSettings, [&menu](const std::string& lang, const std::string&) { return GetHeadlineImagePath(lang, menu); },
       fallback});
}

std::string ReplaceBannerTokens(const std::string& html, const std::string& category, const std::string& language) {
  const TWebIni* settings = WebIni();
  if (!settings) return html;
  const Folders f = FoldersOf(*settings);
  std::string menu = category;
  // A menu whose headline already exists skips all of this. Otherwise it is drawn if the menu has
  // a background, else the common headline is used and drawn if missing.
  if (!menu.empty() && !IsFile(GetHeadlineImagePath(language, menu))) {
    if (IsFile(f.userImages + "banner" + GetCategorySuffix(menu) + ".usr")) {
      RenderHeadlineImage(menu, language, "");
    } else {
      if (!IsFile(GetHeadlineImagePath(language, ""))) RenderHeadlineImage("", language, "");
      menu.clear();
    }
  }
  // Brings the mixed-case spelling into one form first, because the replacements below look for
  // the capital one.
  std::string result = ReplaceAllCases(html, "%Image:Banner%", "%IMAGE:BANNER%");
  // Has to run while the token is still in the text, since the token is part of what it looks for.
  result = ReplaceFirst(result, "<img src=%IMAGE:BANNER% alt=\"\">", "<img src=%IMAGE:BANNER% alt=\"%sitename1%\">");
  const std::string name = GetHeadlineFileName(language, menu);
  // CSS addresses go first, so that the last line does not put quotes inside their brackets.
  result = ReplaceAll(result, "url(%IMAGE:BANNER%)", "url(../images/" + name + ")");
  // One token already in quotes means that the rest get the bare address as well. Otherwise quotes
  // are added: src=%IMAGE:BANNER% becomes src="../images/headline.jpg" for a headline of that
  // name.
  if (PosText("\"%IMAGE:BANNER%\"", result) > 0) return ReplaceAll(result, "%IMAGE:BANNER%", "../images/" + name);
  return ReplaceAll(result, "%IMAGE:BANNER%", "\"../images/" + name + "\"");
}

void RegenerateBannerImages(bool force) {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  const Folders f = FoldersOf(*settings);
  std::vector<std::string> banners = SplitTextLines(ListFiles(f.userImages + "banner_*.usr", false, ""));
  // The pattern above requires the "_", so the common background is added separately.
  if (IsFile(f.userImages + "banner.usr")) banners.push_back("banner.usr");
  for (const std::string& banner : banners) {
    // Cuts 7 characters of "banner_" and 4 of ".usr": "banner_news.usr" has 15, which leaves
    // "news". That is already in file name form, and GetCategorySuffix turns it back into the same
    // "_news".
    const std::string category = banner == "banner.usr" ? "" : banner.substr(7, banner.size() - 7 - 4);
    for (int i = 1; i <= settings->GetLanguageCount(); ++i) {
      const std::string language = settings->GetLanguageName(i);
      // For the common background the category is empty, and banner is then what supplies the
      // fallback picture.
      if (force || !IsFile(GetHeadlineImagePath(language, category))) RenderHeadlineImage(category, language, banner);
    }
  }
}

}  // namespace vlm
