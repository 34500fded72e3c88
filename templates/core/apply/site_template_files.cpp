/*
 * Decides file by file what leaves the site and what enters it when a template is applied. The
 * functions keep no state of their own: each gets the project folder, with its trailing slash, and
 * works on the folders below it. Names come from folder listings and from settings texts, and the
 * template copy decides under which extension a user's .usr picture appears in web/images/.
 * CopyTemplatePictures is meant to run before CopyUserPictures and ApplySlideshowPictures, which
 * put their files over the template's.
 */
#include "templates/core/apply/site_template_files.h"

#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The banner is rendered from the site name while the first language has one.
bool SiteNameShown(const TWebIni& settings) {
  // Only the first field of each list counts, and one of the two being filled is enough. A name
  // given just for the second language leaves the banner to the user's picture.
  return !GetField(settings.LANG_SITENAMES, 1).empty() || !GetField(settings.LANG_SITENAMES2, 1).empty();
}

// The web folder itself always comes first, and it is the only entry when no project is open.
std::vector<std::string> PageFolders(const TWebIni& settings, const std::string& projectFolder) {
  std::vector<std::string> folders{projectFolder + "web/"};
  const TProject* project = Project();
  if (!project) return folders;
  std::string excluded = settings.OPTIMIZATION_EXCLUDE;
  // The closing bar keeps the last excluded name apart from the added ones: a|b becomes
  // a|b|rnd|contentbuilder|, where without it b and rnd would run together as brnd.
  if (!excluded.empty() && excluded.back() != '|') excluded += '|';
  excluded += "rnd|contentbuilder|";
  for (const std::string& name : SplitTextLines(project->ListWebFolders(excluded)))
    if (IsSingleEntryName(name)) folders.push_back(projectFolder + "web/" + name + "/");
  return folders;
}

std::vector<std::string> FileNames(const std::string& maskPath) {
  return SplitTextLines(ListFiles(maskPath, false, ""));
}

// The extension of the template picture Base (".gif", ".png", ".jpg" in that
// order); "" when the template has none of them.
std::string TemplatePictureExt(const std::string& templateImages, const std::string& base) {
  // The order decides when the template holds one base name in several formats: with both logo.gif
  // and logo.jpg present, the answer is .gif.
  for (const char* ext : {".gif", ".png", ".jpg"})
    if (IsFile(templateImages + base + ext)) return ext;
  return "";
}

}  // namespace

std::string BuildNewsletterKeepList(const std::string& newsletterMacros) {
  // For example, 12@0|15@1|20@0 gives newsletter_20.php|newsletter_12.php|, since the entries are
  // walked from the end and 15@1 has no @0.
  std::vector<std::string> entries;
  SplitToList('|', newsletterMacros, entries);
  std::string keep;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const std::size_t at = entry->find("@0");
    if (at != std::string::npos) keep += "newsletter_" + entry->substr(0, at) + ".php|";
  }
  return keep;
}

void DeleteGeneratedTemplateFiles(const TWebIni& settings, const std::string& projectFolder, bool deleteButtons,
                                  bool deleteSpecialScripts) {
  const std::string keep = BuildNewsletterKeepList(settings.NEWSLETTER_MACROS);
  for (const std::string& folder : PageFolders(settings, projectFolder)) {
    // The trailing slash is cut first so that the last folder name is left: web/Blog/ gives blog.
    // The blog and calendar scripts are thus deleted only in the folder of that name, whatever the
    // two flags say.
    const std::string name = LowerAscii(FileNameOf(ExcludeTrailingSlash(folder)));
    if (name == "blog") CleanFolder(folder, "*_blog.php");
    if (name == "vlm_calendar") CleanFolder(folder, "*_calendar.php");
    if (deleteButtons)
      for (const char* mask : {"btn_*.gif", "btn_*.png", "H_*.gif", "H_*.png"}) CleanFolder(folder, mask);
    if (deleteSpecialScripts) {
      CleanFolder(folder, "subscribe_*.php");
      CleanFolder(folder, "newsletter_*.php", false, 0, keep);
      CleanFolder(folder, "vlmmail_*.php");
      CleanFolder(folder, "*_vlmedit.php");
    }
  }
  // This is the images/ folder beside web/, not the one inside it, so the loop over the page
  // folders does not reach it.
  if (deleteButtons)
    for (const char* mask : {"btn_*.gif", "btn_*.png", "field_*.gif", "fto_*.gif"})
      CleanFolder(projectFolder + "images/", mask);
}

void CopyTemplatePictures(const std::string& projectFolder) {
  const std::string images = projectFolder + "template/images/";
  const std::string site = projectFolder + "web/images/";
  CopyFolder(images, site, true, "*.*");
  for (const std::string& name : FileNames(images + "*")) {
    // With logo.png and user_logo.png both in the template, the second is copied as logo.png and
    // the first is passed over because its twin exists. The result therefore does not depend on
    // the order of the listing. The 5 is the length of user_.
    if (StartsTextAscii(name, "user_"))
      CopyFileTo(images + name, site + name.substr(5));
    else if (!IsFile(images + "user_" + name))
      CopyFileTo(images + name, site + name);
  }
}

void CopyUserTitlePictures(const std::string& projectFolder) {
  const std::string user = projectFolder + "template_user/images/";
  for (const char* name : {"cti_0", "cti_1", "cti_2"}) {
    // Only the name is adapted to the template, the picture data is copied as it is: cti_1.usr
    // becomes cti_1.png when the template has cti_1.png.
    const bool png = IsFile(projectFolder + "template/images/" + name + ".png");
    CopyFileTo(user + name + ".usr", projectFolder + "web/images/" + name + (png ? ".png" : ".jpg"));
  }
}

void CopyUserPictures(const TWebIni& settings, const std::string& projectFolder) {
  const std::string user = projectFolder + "template_user/images/";
  const std::string site = projectFolder + "web/images/";
  for (const std::string& name : FileNames(user + "*.jpg")) CopyFileTo(user + name, site + name);
  for (const std::string& name : FileNames(user + "*.usr")) {
    const std::string base = RemoveFileExt(name);
    if (SameTextAscii(base, "banner") && SiteNameShown(settings)) continue;
    const std::string ext = TemplatePictureExt(projectFolder + "template/images/", base);
    // Without a template picture of that base name there is no extension to take over, so the
    // user's file is left out.
    if (!ext.empty()) CopyFileTo(user + name, site + base + ext);
  }
}

void ApplySlideshowPictures(const TWebIni& settings, const std::string& projectFolder) {
  const std::string user = projectFolder + "template_user/";
  const std::string site = projectFolder + "web/images/";
  // Works through a copy of the setting by cutting off one block per pass. From
  // <banner><id>1</id></banner><foto><id>0</id></foto> the first pass takes the banner block; the
  // rest holds no marker any more, and the loop ends.
  std::string rest = settings.TEMPLATE_EDIMA;
  while (rest.find("<id>1</id>") != std::string::npos) {
    const std::string name = ExtractBetween(rest, "<", ">");
    const std::string block = ExtractBetweenWithMarkers(rest, "<" + name + ">", "</" + name + ">", true);
    // A text without a proper pair of tags could not be shortened, and the loop would never end,
    // so the work stops here.
    if (name.empty() || block.empty()) return;
    // The block is removed before it is judged, so that a skipped one is not met again in the next
    // pass.
    rest = ReplaceFirstNoCase(rest, block, "");
    // The block names files of the user folder: a single name only.
    if (block.find("<id>1</id>") == std::string::npos || !IsSingleEntryName(name)) continue;
    CopyFileTo(user + name + ".xml", site + name + ".xml");
    // The slider shows the slides themselves, so a banner slideshow needs
    // them in the site even where the headline carries the site name.
    if (SameTextAscii(name, "banner") && SiteNameShown(settings)) {
      DeleteFiles(site + "banner.jpg");
      DeleteFiles(site + "banner.gif");
    }
    // One extension serves all slides of the block: .png as soon as the list file mentions it
    // anywhere, else .jpg. A slide banner2.usr is then stored as banner2.png or banner2.jpg.
    const std::string ext = LoadTextFile(user + name + ".ini").find(".png") != std::string::npos ? ".png" : ".jpg";
    for (const std::string& picture : FileNames(user + "images/" + name + "*.usr"))
      CopyFileTo(user + "images/" + picture, site + ReplaceFirst(picture, ".usr", ext));
  }
}

}  // namespace vlm
