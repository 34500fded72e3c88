// Single files: copying, moving, deleting, renaming, sizes, times and names.
#pragma once
#include <cstdint>
#include <string>

#include "foundation/core/text/dates/datetime.h"

namespace vlm {

// False when source is missing or both paths are equal ignoring case;
// otherwise creates dest's folder and copies over dest. True on success.
bool CopyFileTo(const std::string& source, const std::string& dest);
// Copies a file through a temporary beside dest that is renamed over it, so
// a copy that fails part-way (a full disk, a size limit) leaves dest whole.
// The new file takes source's permission bits. dest's folder must exist.
bool CopyFileOver(const std::string& source, const std::string& dest);
// As CopyFileTo, but leaves a dest that is already a copy of source as it
// now stands: the copy takes source's modification time, and one made well
// after that time (two seconds, more than a clock tick) matches only while
// source keeps that time and size. A large file kept as a copy on every
// open is then written again only after it changed. The copy is a file of
// its own, never a second name of source, so a write into source in place
// leaves it as it was. True when dest holds it.
bool KeepFileCopy(const std::string& source, const std::string& dest);
// True when dest holds the copy KeepFileCopy would leave of source as it
// now stands, so that a copy need not be made.
bool HoldsKeptCopy(const std::string& dest, const std::string& source);
// A field list of paths ("a|b|", fields 1 .. CountSeparators): true when
// every one was deleted. A text without "|": one path, true when it existed
// and was deleted.
bool DeleteFiles(const std::string& pathOrList);

// CopyFileTo, then deletes source; true when both succeeded.
bool MoveFileTo(const std::string& source, const std::string& dest);

// Renames or moves a file (copy and delete across file systems), creating the
// target's folder and replacing an existing file. True on success.
bool ShellRenameFile(const std::string& oldPath, const std::string& newPath);
// The same without creating folders.
bool MovePath(const std::string& from, const std::string& to);

// Last-write time as a local date-time; 0 when the file does not exist.
TDateTime GetFileDateTime(const std::string& fileName);
// Size in bytes; 0 when missing or unreadable.
std::int64_t FileSizeOf(const std::string& fileName);

// The extension with its dot ("a/b.tar.gz" → ".gz"); "" when the name has none.
std::string ExtractFileExt(const std::string& fileName);
// The name or path without its extension.
std::string RemoveFileExt(const std::string& fileName);
// True when the name contains ".jpg", ".jpeg", ".gif" or ".png", ignoring case.
bool IsWebImageFile(const std::string& name);

// A path in folder that names no existing entry: folder + fileName when free,
// else with a number after the suffix ("photo.jpg" → "photo_1.jpg"; a name
// that already ends in suffix + number counts from 1 again: "photo_3.jpg" →
// "photo_1.jpg", "photo_2.jpg" …; an empty suffix gives "qr1.png").
std::string GetUniqueFileName(const std::string& folder, const std::string& fileName, const std::string& suffix);

// The existing file or folder that path names when its letters may differ in
// case from the stored name ("Web.xml" for "web.xml"); the exact name wins.
// "" when nothing matches.
std::string FindPathNoCase(const std::string& path);

}  // namespace vlm
