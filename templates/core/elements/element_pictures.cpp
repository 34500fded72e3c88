/*
 * Moves the three parts of a background picture between the patterns folder, the user's folder and
 * the template copy, and writes the settings text that names them. Every file name comes from one
 * background name: a side prefix, the base without extension, and then ".def", ".usr" or the
 * picture's extension. ApplyButtonLayout writes the ".usr" files that PrepareElementPictures and
 * FindElementParts look for on a later call, so the files themselves are the state and nothing is
 * kept in memory. Names that are not a single entry are refused before they are joined to a path
 * for copying.
 */
#include "templates/core/elements/element_pictures.h"

#include <algorithm>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "imaging/core/text_images/text_image_settings.h"
#include "templates/core/template_editor/element_blocks.h"

namespace vlm {
namespace {

// The order left, middle, right matters: FindElementParts walks this table in step with its three
// result fields. The empty prefix gives the middle part the plain name.
constexpr const char* kElementSides[] = {"l_", "", "r_"};

// The trimmed "BACKIMAGEPATH" line of a settings text replaced by one naming Picture.
std::string WithElementBackground(const std::string& settings, const std::string& picture) {
  const std::string line = "BACKIMAGEPATH " + picture + "\r\n";
  const size_t at = FindAsciiNoCase(settings, "BACKIMAGEPATH");
  if (at == std::string::npos) return settings + line;
  // The cut runs from the key to just past its line break, because the new line brings its own. A
  // key on the last line without a break is cut to the end of the text.
  size_t end = settings.find('\n', at);
  end = end == std::string::npos ? settings.size() : end + 1;
  return settings.substr(0, at) + line + settings.substr(end);
}

}  // namespace

std::string ElementPreviewName(int index) {
  static const char* const kNames[] = {"Button", "Pageheader", "Menu", "Page", "Submenu", "CATEGORYHEADERIMAGE"};
  return index >= 0 && index < 6 ? kNames[index] : "";
}

// With "a.png" for both names the answer is "a_over.png". An empty hover name differs from a set
// background and comes back empty.
std::string ElementHoverName(const std::string& background, const std::string& hover) {
  if (hover != background) return hover;
  return RemoveFileExt(background) + "_over" + ExtractFileExt(background);
}

void PrepareElementPictures(const ElementFolders& folders, const std::string& background) {
  if (!IsSingleEntryName(background)) return;
  const std::string base = RemoveFileExt(background);
  // The middle part's ".def" stands for all three. This save has to come before the user's parts
  // are copied below, or the user's picture would be kept as the template's own.
  if (!IsFile(folders.templateImages + base + ".def"))
    for (const char* side : kElementSides)
      CopyFileTo(folders.templateImages + side + background, folders.templateImages + side + base + ".def");
  if (IsFile(folders.userImages + base + ".usr"))
    for (const char* side : kElementSides)
      CopyFileTo(folders.userImages + side + base + ".usr", folders.templateImages + side + background);
}

ElementParts FindElementParts(const ElementFolders& folders, const std::string& background, const std::string& folder) {
  ElementParts parts;
  if (!IsSingleEntryName(background)) return parts;
  const std::string base = RemoveFileExt(background);
  std::string* found[] = {&parts.left, &parts.middle, &parts.right};
  for (int part = 0; part < 3; ++part) {
    const std::string name = kElementSides[part] + background;
    std::string path;
    if (!folder.empty()) {
      path = folder + name;
    } else if (const std::string user = folders.userImages + kElementSides[part] + base + ".usr"; IsFile(user)) {
      // The ".usr" file has no picture extension, so it is shown through a copy under its real
      // name. The choice is made for each part: a user's middle can stand beside the template's
      // caps.
      path = folders.userFolder + name;
      CopyFileTo(user, path);
    } else {
      path = folders.templateImages + name;
    }
    if (IsFile(path)) *found[part] = path;
  }
  return parts;
}

std::string ElementSettingsText(TWebImageIni& settings, const ElementFolders& folders, const std::string& hover) {
  settings.backImageOn = true;
  const std::string& background = settings.backImagePath;
  const bool own = IsSingleEntryName(background) && IsFile(folders.userImages + RemoveFileExt(background) + ".usr");
  // With background "b.png", a user file "b.usr" and hover picture "b.png", the hover setting
  // stays "b.png"; in all other cases it becomes the given name. The caller's settings object is
  // changed too, not only the returned text.
  if (!(own && settings.dualStateButtonsImagePath == background)) settings.dualStateButtonsImagePath = hover;
  return settings.SaveToText();
}

std::vector<std::string> ButtonLayoutNames(const std::string& patternsFolder) {
  std::vector<std::string> names;
  for (const std::string& line : SplitTextLines(ListFiles(patternsFolder + "*.png", true, ".png"))) {
    if (line.empty() || StartsTextAscii(line, "l_") || StartsTextAscii(line, "r_") || Contains(line, "_over")) continue;
    names.push_back(line);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ButtonLayoutSettings(const std::string& patternsFolder, const std::string& layout,
                                 const std::string& current) {
  const std::string layouts = LoadTextFile(patternsFolder + "bflayouts.ini");
  const std::string block = ExtractBetween(layouts, "<" + layout + ">", "</" + layout + ">", "", true);
  // A block of nothing but white space counts as missing. Layout "round" then gives the current
  // settings with "BACKIMAGEPATH round.png".
  if (!Trim(block).empty()) return block;
  return WithElementBackground(current, layout + ".png");
}

std::string ApplyButtonLayout(const std::string& patternsFolder, const std::string& layoutSettings,
                              const std::string& background, const ElementFolders& folders) {
  const std::string layoutPicture = ElementBackImage(layoutSettings);
  if (!IsSingleEntryName(layoutPicture)) return layoutSettings;
  // An element without a background of its own takes the layout's name.
  const std::string base = IsSingleEntryName(background) ? RemoveFileExt(background) : RemoveFileExt(layoutPicture);
  // Layout picture "Round.PNG" on background "menu.jpg" gives "menu.png", and the parts are stored
  // as "l_menu.usr", "menu.usr" and "r_menu.usr". The settings must name this same base, since the
  // user's parts are found by it.
  const std::string element = base + LowerAscii(ExtractFileExt(layoutPicture));
  std::string settings = ReplaceFirst(layoutSettings, "USE32 TRUE", "USE32 FALSE");
  settings = ReplaceFirst(settings, "ANTIAL TRUE", "ANTIAL FALSE");
  settings = WithElementBackground(settings, element);
  for (const char* side : kElementSides)
    CopyFileTo(patternsFolder + side + layoutPicture, folders.userImages + side + base + ".usr");
  return settings;
}

}  // namespace vlm
