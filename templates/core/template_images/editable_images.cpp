/*
 * Lists a template's editable pictures and works out which files an edit reads and writes. A .map
 * file makes a picture editable, and its block in the edima text holds its settings. The other
 * functions choose format, source and names by testing files in a fixed order. They depend only on
 * their arguments and the files found, and write nothing themselves.
 */
#include "templates/core/template_images/editable_images.h"

#include <algorithm>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

std::string EdimaBlock(const std::string& edima, const std::string& name) {
  return ExtractBetween(edima, "<" + name + ">", "</" + name + ">", "", true);
}

}  // namespace

std::vector<TEditableImage> BuildEditableImages(const std::string& templateImages, const std::string& edima) {
  std::vector<std::string> names;
  for (const std::string& name : SplitTextLines(ListFiles(templateImages + "*.map", true, ".map")))
    if (!name.empty() && IsSingleEntryName(name)) names.push_back(name);
  // Sorted so that the list does not depend on the order in which the folder gives its files.
  std::sort(names.begin(), names.end());
  std::vector<TEditableImage> images;
  for (const std::string& name : names) {
    TEditableImage image;
    image.name = name;
    // A picture without a block gets mode 0, the default caption style and a size of 0 by 0.
    const std::string block = EdimaBlock(edima, name);
    image.mode = ParseInt(ExtractBetween(block, "<id>", "</id>"), 0);
    image.captionStyle = ExtractBetween(block, "<caption>", "</caption>", kDefaultCaptionStyle);
    image.entries = ExtractBetween(block, "<ENTRIES>", "</ENTRIES>");
    // Kept for pictures not selected before the next OK writes the blocks again.
    image.height = ParseInt(ExtractBetween(block, "<HEIGHT>", "</HEIGHT>"), 0);
    image.width = ParseInt(ExtractBetween(block, "<WIDTH>", "</WIDTH>"), 0);
    images.push_back(image);
  }
  return images;
}

int StoredEdimaMode(const std::string& edima, const std::string& name) {
  return ParseInt(ExtractBetween(EdimaBlock(edima, name), "<id>", "</id>"), 0);
}

bool IsScopedPicture(const std::string& name) {
  // These four can have a version of their own for a menu or a page; other names are used
  // unchanged.
  return name == "banner" || name == "cti_0" || name == "cti_1" || name == "cti_2";
}

std::string EditablePictureFormat(const std::string& templateImages, const std::string& name,
                                  const std::string& headlineExt) {
  if (name == "banner") return headlineExt;
  // A .gif wins over a .png of the same name; .jpg is the answer when neither exists, without a
  // test that it does.
  if (IsFile(templateImages + name + ".gif")) return ".gif";
  if (IsFile(templateImages + name + ".png")) return ".png";
  return ".jpg";
}

std::string TemplateSourceFile(const std::string& templateImages, const std::string& userImages,
                               const std::string& name, const std::string& ext) {
  // The user's files come before the template's, and at each place .src is preferred to the plain
  // picture. The last choice is returned untested.
  for (const std::string& file :
       {userImages + "user_" + name + ".src", userImages + "user_" + name + ext, templateImages + name + ".src"})
    if (IsFile(file)) return file;
  return templateImages + name + ext;
}

std::string EditTargetName(const std::string& name, const std::string& userImages, const std::string& menuSuffix,
                           int pageId) {
  if (!IsScopedPicture(name)) return name;
  // The menu's version goes before the page's. For banner, suffix "_m2" and page 7 the order is
  // banner_m2, banner_7, banner, each of the first two only if its .usr file exists.
  if (!menuSuffix.empty() && IsFile(userImages + name + menuSuffix + ".usr")) return name + menuSuffix;
  if (pageId > 0 && IsFile(userImages + name + "_" + std::to_string(pageId) + ".usr"))
    return name + "_" + std::to_string(pageId);
  return name;
}

SaveTargets EditedImageTargets(const std::string& name, const std::string& target, const std::string& menuSuffix,
                               int pageId, bool defaultScope, bool jpeg) {
  SaveTargets targets;
  targets.base = target;
  // The banner is saved per menu and ignores the page. A cti_ picture prefers the page: cti_0 on
  // page 7 becomes cti_0_7, and with no page id the menu suffix is added.
  if (name == "banner") {
    targets.base = "banner" + menuSuffix;
  } else if (IsScopedPicture(name)) {
    targets.base = pageId > 0 ? name + "_" + std::to_string(pageId) : name + menuSuffix;
  }
  // A JPEG saved for one page gets no default name. Otherwise the default is the base without the
  // menu suffix: banner_m2 gives banner.
  if (defaultScope && (!jpeg || pageId <= 0)) {
    targets.defaultName = targets.base;
    if (!menuSuffix.empty()) TakeOutFirstNoCase(targets.defaultName, menuSuffix);
  }
  return targets;
}

}  // namespace vlm
