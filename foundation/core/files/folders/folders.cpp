/*
 * Creates, empties and deletes folders on disk. Creation reports failure by throwing FileError,
 * whereas the deleting routines ignore a failed unlink and go on with the next entry. Those
 * routines list the entries of a folder, put the folder text before each name, and then delete the
 * entry, keep it or descend into it. The slash added to the base beforehand is what makes that
 * joining work.
 */
#include "foundation/core/files/folders/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/files/paths/wildcard.h"

namespace fs = std::filesystem;

namespace vlm {

void EnsureFolder(const std::string& folder) {
  if (folder.empty()) throw FileError("cannot create folder", folder, "no folder given");
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    throw FileError("cannot create folder", folder, ec ? ec.message() : "a file of that name exists");
  }
}

void EnsureFileFolder(const std::string& fileName) {
  const std::string folder = fs::path(fileName).parent_path().string();
  if (!folder.empty()) EnsureFolder(folder);
}

void MakeFolder(const std::string& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  // Just one level is made, so a missing parent fails here with ENOENT, where EnsureFolder would
  // create it.
  if (::mkdir(folder.c_str(), 0777) != 0) ThrowFileError("cannot create folder", folder, errno);
}

void DeleteFolder(const std::string& folder, bool silent, bool removeSelf) {
  if (folder.empty()) return;
  // The slash has to go before the link test: with "link/" the system would look at the folder
  // behind the link and not see the link itself.
  const std::string self = ExcludeTrailingSlash(folder);
  std::error_code ec;
  if (fs::is_symlink(self, ec)) {
    if (removeSelf) ::unlink(self.c_str());
    return;
  }
  const std::string base = IncludeTrailingSlash(folder);
  for (const FolderEntry& entry : ListFolderEntries(base)) {
    const std::string path = base + entry.name;
    if (!entry.isFolder) {
      ::unlink(path.c_str());  // a file or a link; a failure is ignored
      continue;
    }
    // The nested call empties the subfolder but leaves it standing, since removeSelf is false. The
    // rmdir that follows removes it, and fails if something inside could not be deleted.
    DeleteFolder(path + "/", false, false);
    if (::rmdir(path.c_str()) != 0) {
      if (!silent) ShowMessage("Directory <" + path + "/> is locked and cannot be deleted.", kIconError);
      ::rmdir(path.c_str());
    }
  }
  if (removeSelf) ::rmdir(self.c_str());
}

void CleanFolder(const std::string& folder, const std::string& mask, bool imagesOnly, TDateTime newerThan,
                 const std::string& keptNames) {
  if (TrimView(folder).empty() || !IsFolder(folder)) return;
  const std::string base = IncludeTrailingSlash(folder);
  const bool documents =
      imagesOnly && SameTextAscii(fs::path(ExcludeTrailingSlash(base)).filename().string(), "documents");
  for (const FolderEntry& entry : ListFolderEntries(base)) {
    if (entry.isFolder || !MatchesMask(entry.name, mask)) continue;
    const std::string path = base + entry.name;
    // A file dated exactly newerThan is deleted too; just the strictly later ones stay.
    if (newerThan != 0 && GetFileDateTime(path) > newerThan) continue;
    if (FindField(keptNames, entry.name) > 0) continue;
    // With a mask matching all three, "photo.jpg" stays in such a folder while "btn_home.jpg" and
    // "list.pdf" go.
    if (documents && IsWebImageFile(entry.name) && entry.name.compare(0, 4, "btn_") != 0) continue;
    ::unlink(path.c_str());
  }
}

void CleanFolderTree(const std::string& folder, const std::string& keptFolders, const std::string& keptFiles,
                     bool keepIHtml) {
  if (TrimView(folder).empty()) return;
  const std::string base = IncludeTrailingSlash(folder);
  for (const FolderEntry& entry : ListFolderEntries(base)) {
    if (entry.isFolder) {
      // The kept names are handed down unchanged, so they protect subfolders of that name at every
      // depth, not just the top one.
      if (FindField(keptFolders, entry.name) == 0)
        CleanFolderTree(base + entry.name, keptFolders, keptFiles, keepIHtml);
      continue;
    }
    if (ExtractFileExt(entry.name) == ".ini") continue;
    if (FindField(keptFiles, entry.name) > 0) continue;
    if (keepIHtml && MatchesMask(entry.name, "i_*.html")) continue;
    ::unlink((base + entry.name).c_str());
  }
}

}  // namespace vlm
