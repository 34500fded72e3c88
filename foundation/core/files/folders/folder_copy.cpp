/*
 * Copies or moves the entries of one folder into another, filtered by a mask. The two folder
 * copies share one recursive walk and differ in how they treat a missing destination and whether
 * they report progress; the file-only routines loop over a single level. Paths get their trailing
 * slash first, because the walk joins folder and name by plain concatenation.
 */
#include "foundation/core/files/folders/folder_copy.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/files/paths/wildcard.h"

namespace vlm {
namespace {

void CopyTree(const std::string& source, const std::string& dest, bool processMessages, const std::string& mask,
              Progress* bar) {
  if (bar && MatchesMask(".", mask)) bar->Step(2);  // the search's "." and ".." results
  for (const FolderEntry& entry : ListFolderEntries(source)) {
    if (processMessages) ProcessEvents();
    // Stepped before the link and mask tests, so skipped entries move the bar too.
    if (bar) bar->Step(1);
    // The mask applies to folder names as well: a folder that fails it is not entered, whatever
    // files it holds.
    if (entry.isLink || !MatchesMask(entry.name, mask)) continue;
    const std::string from = source + entry.name, to = dest + entry.name;
    if (entry.isFolder) {
      try {
        MakeFolder(to);
      } catch (const std::exception&) {
        // A folder that cannot be made drops its whole subtree; its siblings are still copied.
        continue;
      }
      CopyTree(from + "/", to + "/", processMessages, mask, bar);
    } else if (entry.isFile) {
      CopyFileOver(from, to);
    }
  }
}

}  // namespace

void CopyFolder(const std::string& source, const std::string& dest, bool processMessages, const std::string& mask) {
  const std::string from = IncludeTrailingSlash(source), to = IncludeTrailingSlash(dest);
  // Tested before the destination is made, so a missing source leaves no new folder behind.
  if (to.empty() || !IsFolder(from)) return;
  try {
    EnsureFolder(to);
  } catch (const std::exception&) {
    return;
  }
  CopyTree(from, to, processMessages, mask, nullptr);
}

void CopyFolderWithProgress(Progress& bar, const std::string& source, const std::string& dest,
                            const std::string& mask) {
  const std::string from = IncludeTrailingSlash(source), to = IncludeTrailingSlash(dest);
  if (!IsFolder(from) || !IsFolder(to)) return;
  CopyTree(from, to, true, mask, &bar);
}

void CopyFiles(const std::string& source, const std::string& dest, const std::string& mask) {
  const std::string from = IncludeTrailingSlash(source), to = IncludeTrailingSlash(dest);
  if (!IsFolder(from) || !IsFolder(to)) return;
  for (const FolderEntry& entry : ListFolderEntries(from)) {
    // Unlike the recursive walk, this takes links to regular files, since isFile is set for them.
    if (entry.isFile && MatchesMask(entry.name, mask)) CopyFileOver(from + entry.name, to + entry.name);
  }
}

void MoveFiles(const std::string& source, const std::string& dest, const std::string& mask) {
  const std::string from = IncludeTrailingSlash(source), to = IncludeTrailingSlash(dest);
  if (to.empty()) return;
  // Made before the source is tested, so it appears even when the source is missing; an exception
  // here reaches the caller.
  EnsureFolder(to);
  if (!IsFolder(from)) return;
  for (const FolderEntry& entry : ListFolderEntries(from)) {
    if (entry.isFile && MatchesMask(entry.name, mask)) MovePath(from + entry.name, to + entry.name);
  }
}

}  // namespace vlm
