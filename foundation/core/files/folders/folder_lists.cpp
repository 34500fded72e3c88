/*
 * Builds name lists and size totals from sorted folder listings. Two routines return names as text
 * for one level, while the path search and the size total can descend by calling themselves on
 * each subfolder. Those two leave links out, so a link pointing back up the tree cannot trap them.
 */
#include "foundation/core/files/folders/folder_lists.h"

#include <sys/stat.h>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/files/paths/wildcard.h"

namespace vlm {

std::string ListFiles(const std::string& maskPath, bool stripExt, const std::string& ext) {
  const FolderMask where = SplitFolderMask(maskPath);
  const std::string_view wantedExt = TrimView(ext);
  std::string text;
  for (const FolderEntry& entry : ListFolderEntries(where.folder)) {
    if (!entry.isFile || !MatchesMask(entry.name, where.mask)) continue;
    if (!wantedExt.empty()) {
      const std::string own = ExtractFileExt(entry.name);
      // Equal length plus a match at position 0 means equality without regard to case: ".PNG"
      // passes for ".png", ".jpeg" fails on length.
      if (own.size() != wantedExt.size() || FindAsciiNoCase(own, wantedExt) != 0) continue;
    }
    text += stripExt ? RemoveFileExt(entry.name) : entry.name;
    text += "\r\n";
  }
  return text;
}

std::string ListSubfolders(const std::string& folder, const std::string& markerFile1, const std::string& markerFile2) {
  const std::string base = IncludeTrailingSlash(folder);
  std::string text;
  for (const FolderEntry& entry : ListFolderEntries(base)) {
    const std::string path = base + entry.name + "/";
    // The trailing slash makes a plain file fail this test, while a link to a folder passes and is
    // listed.
    if (!IsFolder(path)) continue;
    if (!markerFile1.empty() || !markerFile2.empty()) {
      // Each name is checked for being empty first, because the path with nothing added is the
      // folder itself, which exists and would count as marked.
      const bool marked = (!markerFile1.empty() && PathExists(path + markerFile1)) ||
                          (!markerFile2.empty() && PathExists(path + markerFile2));
      if (!marked) continue;
    }
    text += entry.name + "\r\n";
  }
  return text;
}

void FindFilesRecursive(std::vector<std::string>& list, const std::string& folder, const std::string& mask) {
  const std::string base = IncludeTrailingSlash(folder);
  const std::vector<FolderEntry> entries = ListFolderEntries(base);
  for (const FolderEntry& entry : entries) {
    if (entry.isFile && !entry.isLink && MatchesMask(entry.name, mask)) list.push_back(base + entry.name);
  }
  // A second pass over the same listing puts this folder's own files ahead of those from its
  // subfolders.
  for (const FolderEntry& entry : entries) {
    if (entry.isFolder && entry.name[0] != '.') FindFilesRecursive(list, base + entry.name + "/", mask);
  }
}

std::int64_t GetFolderSize(const std::string& folder, bool recursive) {
  const std::string base = IncludeTrailingSlash(folder);
  std::int64_t total = 0;
  for (const FolderEntry& entry : ListFolderEntries(base)) {
    if (entry.isLink) continue;
    if (entry.isFolder) {
      // The dot test covers folders only; a file such as ".profile" still counts towards the
      // total.
      if (recursive && entry.name[0] != '.') total += GetFolderSize(base + entry.name + "/", true);
    } else {
      total += FileSizeOf(base + entry.name);
    }
  }
  return total;
}

}  // namespace vlm
