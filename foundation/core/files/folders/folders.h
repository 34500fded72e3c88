// Creating, emptying and removing folders. Folder texts end with "/".
// Recursive routines never follow symbolic links: a link is removed or
// skipped, never what it points to.
#pragma once
#include <string>

#include "foundation/core/text/dates/datetime.h"

namespace vlm {

// Creates Folder with all missing parents. An empty Folder, or one that cannot
// be created, throws FileError.
void EnsureFolder(const std::string& folder);
// EnsureFolder for the folder a file path lies in; a bare file name needs none.
void EnsureFileFolder(const std::string& fileName);
// Creates one folder level when missing; throws FileError on failure.
void MakeFolder(const std::string& folder);

// Empties Folder and, with removeSelf, removes it. A subfolder that cannot be
// removed is reported ("Directory <…/> is locked and cannot be deleted.",
// unless silent; deeper levels always report) and tried once more. A link
// inside is removed, never what it points to; a Folder that is itself a link
// is only unlinked (with removeSelf).
void DeleteFolder(const std::string& folder, bool silent, bool removeSelf);

// Deletes the files of one folder (not its subfolders) that match mask, except
// those later than newerThan (when it is not 0) and the names of the field
// list keptNames (ignoring case and outer blanks). With imagesOnly, in a folder
// named "documents" only web images whose names begin "btn_" and files that
// are no images go. A blank or missing folder is left alone.
void CleanFolder(const std::string& folder, const std::string& mask, bool imagesOnly = false, TDateTime newerThan = 0,
                 const std::string& keptNames = "");

// Deletes every file of a folder tree except ".ini" files, the names of the
// field list keptFiles and, with keepIHtml, "i_*.html" files; subfolders named
// in the field list keptFolders are left whole. Subfolders are never removed;
// links are removed as files, never entered.
void CleanFolderTree(const std::string& folder, const std::string& keptFolders, const std::string& keptFiles = "",
                     bool keepIHtml = false);

}  // namespace vlm
