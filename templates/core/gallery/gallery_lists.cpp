/*
 * Merges names found on disk with names from the server list into sorted lists for the gallery.
 * Both sources pass through AddGalleryName, which drops unusable names and repeats, so the source
 * added first decides the spelling shown. For templates the menu filter runs after the merge and
 * looks up each name's server line again, which is how a store folder is judged by its server
 * flags.
 */
#include "templates/core/gallery/gallery_lists.h"

#include <algorithm>

#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folder_name.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "templates/core/store/server_list.h"

namespace vlm {
namespace {

// Both loops over the server list start at this index, so the first three lines are never read as
// templates.
constexpr std::size_t kGalleryHeaderLines = 3;

// Flag N (from 1) of a template's flags, "0" where the flags are shorter.
char GalleryFlag(const std::string& serverLine, std::size_t position) {
  const std::string flags = GetField(serverLine, 4);
  return position <= flags.size() ? flags[position - 1] : '0';
}

// Flags "00200001" have "2" at position 3 and "1" at position 8, so filters 0 and 2 keep the
// template and the others drop it. Filter 6 looks for "7", not "6".
bool KeptByGalleryFilter(const std::string& serverLine, int filter) {
  if (filter == 0) return serverLine.empty() || GalleryFlag(serverLine, 8) == '1';
  if (serverLine.empty() || GalleryFlag(serverLine, 8) != '1') return false;
  const char menuType = filter == 6 ? '7' : static_cast<char>('0' + filter);
  return GalleryFlag(serverLine, 3) == menuType;
}

void AddGalleryName(std::vector<std::string>& names, const std::string& name) {
  if (!IsPlainFolderName(name)) return;
  for (const std::string& known : names)
    if (SameTextAscii(known, name)) return;
  names.push_back(name);
}

void SortGalleryNames(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
}

}  // namespace

std::string TemplateServerLine(std::string_view serverList, std::string_view templateName) {
  const std::vector<std::string> lines = SplitTextLines(serverList);
  for (std::size_t i = kGalleryHeaderLines; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (!line.empty() && SameTextAscii(GetField(line, 1), templateName)) return line;
  }
  return "";
}

std::vector<std::string> GalleryTemplateNames(const std::vector<std::string>& storeFolders, std::string_view serverList,
                                              int filter) {
  std::vector<std::string> names;
  // Store folders go in first, so their spelling wins over the server's.
  for (const std::string& folder : storeFolders) AddGalleryName(names, folder);
  const std::vector<std::string> lines = SplitTextLines(serverList);
  for (std::size_t i = kGalleryHeaderLines; i < lines.size(); ++i)
    if (!Trim(lines[i]).empty()) AddGalleryName(names, GetField(Trim(lines[i]), 1));
  // "___shared" holds the gallery's own page template and is not a template to choose.
  std::erase_if(names, [&](const std::string& name) {
    return SameTextAscii(name, "___shared") || !KeptByGalleryFilter(TemplateServerLine(serverList, name), filter);
  });
  SortGalleryNames(names);
  return names;
}

std::vector<std::string> GalleryStyleNames(std::string_view serverList, std::string_view templateName,
                                           const std::vector<std::string>& localStyles) {
  std::vector<std::string> names;
  const std::string line = TemplateServerLine(serverList, templateName);
  // The expanded line has one entry for each style, with the style name in field 2. Here the
  // server's spelling goes in first and wins over the local folder's.
  if (!line.empty())
    for (const std::string& entry : SplitTextLines(ExpandServerLine(line)))
      if (!entry.empty()) AddGalleryName(names, GetField(entry, 2));
  for (const std::string& style : localStyles) AddGalleryName(names, style);
  SortGalleryNames(names);
  return names;
}

std::vector<std::string> SubfolderNames(const std::string& folder, const std::string& marker1,
                                        const std::string& marker2) {
  std::vector<std::string> names;
  // Empty lines from the split listing are not names and are left out.
  for (const std::string& name : SplitTextLines(ListSubfolders(folder, marker1, marker2)))
    if (!name.empty()) names.push_back(name);
  return names;
}

}  // namespace vlm
