/*
 * Copies, moves, deletes, names and finds files. The copying goes through CopyOpenedFileOver,
 * whose atomic writer replaces the target only once the new content is whole; CopyFileTo and
 * KeepFileCopy add checks and create the parent folder first. KeepFileCopy also stamps the
 * source's times on the copy, and HoldsKeptCopy reads them at the next call to skip the work. Path
 * lookups without regard to case run through the memory of the read-only folders.
 */
#include "foundation/core/files/writing/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/files/paths/read_only_folders.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// Turns the exception of a folder that cannot be made into false, the way the callers here report
// failure.
bool EnsureParentFolder(const std::string& path) {
  try {
    EnsureFileFolder(path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// CopyFileOver; `info` gets what the copied file was when it was opened.
bool CopyOpenedFileOver(const std::string& source, const std::string& dest, struct stat& info) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  // The open descriptor is asked, not the path, so type, size and mode belong to the very file
  // being copied even if another takes its name meanwhile.
  if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(in);
    return false;
  }
  // The source's bits, less the umask, go to the target even when a file with other bits was
  // there.
  AtomicFileWriter writer(dest, info.st_mode & 07777);
  // Blocks shared, else kernel to kernel, where the system can: a page
  // table of a hundred megabytes is copied at every open after it changed.
  const bool ok = writer.AppendFromFile(in, 0, static_cast<std::uint64_t>(info.st_size));
  ::close(in);
  // Without a Commit the writer's destructor drops the temporary and the old target stays.
  return ok && writer.Commit() == AtomicWriteResult::kWritten;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

bool CopyFileTo(const std::string& source, const std::string& dest) {
  std::error_code ec;
  // Names that differ only in ASCII case count as the same file, so MoveFileTo cannot change just
  // the case of a name; ShellRenameFile can.
  if (!fs::is_regular_file(source, ec) || SameTextAscii(source, dest)) return false;
  return EnsureParentFolder(dest) && CopyFileOver(source, dest);
}

// The target's folder must exist already, and the names are not compared, unlike in CopyFileTo.
bool CopyFileOver(const std::string& source, const std::string& dest) {
  struct stat info {};
  return CopyOpenedFileOver(source, dest, info);
}

// The copy must have been stamped at least two seconds after the source's last change. For a
// source changed at second 100, a copy stamped at 101 is made again and one stamped at 102 holds.
// A source written twice within one tick of the file clock could otherwise pass with old bytes,
// its time and size being equal.
bool HoldsKeptCopy(const std::string& dest, const std::string& source) {
  struct stat from {
  }, to{};
  // A second name of source (as an earlier version kept it) has its time
  // and size but is no copy.
  return ::stat(source.c_str(), &from) == 0 && ::stat(dest.c_str(), &to) == 0 && S_ISREG(from.st_mode) &&
         S_ISREG(to.st_mode) && from.st_size == to.st_size && SameTime(from.st_mtim, to.st_mtim) &&
         to.st_ctim.tv_sec >= from.st_mtim.tv_sec + 2 && (to.st_dev != from.st_dev || to.st_ino != from.st_ino);
}

bool KeepFileCopy(const std::string& source, const std::string& dest) {
  if (HoldsKeptCopy(dest, source)) return true;
  std::error_code ec;
  if (!fs::is_regular_file(source, ec) || SameTextAscii(source, dest) || !EnsureParentFolder(dest)) return false;
  struct stat from {};
  // "from" is taken before the bytes are copied. If the source changes during the copy, the copy
  // gets the older time, no longer matches, and is made again at the next call.
  if (!CopyOpenedFileOver(source, dest, from)) return false;
  const timespec times[2] = {from.st_atim, from.st_mtim};
  // Without the time the copy is still whole; the next call only copies again.
  ::utimensat(AT_FDCWD, dest.c_str(), times, 0);
  return true;
}

// A "|" makes the text a list. One failed entry does not stop the others, but the answer is then
// false; an empty entry or a folder counts as failed.
bool DeleteFiles(const std::string& pathOrList) {
  auto deleteOne = [](const std::string& path) {
    return !path.empty() && !IsRealFolder(path) && ::unlink(path.c_str()) == 0;
  };
  if (pathOrList.find('|') == std::string::npos) return deleteOne(pathOrList);
  const int count = CountSeparators(pathOrList);
  int deleted = 0;
  for (int i = 1; i <= count; ++i)
    if (deleteOne(GetField(pathOrList, i))) ++deleted;
  return deleted == count;
}

bool MoveFileTo(const std::string& source, const std::string& dest) {
  // When the source cannot be deleted the answer is false, yet the copy stays at the target.
  return CopyFileTo(source, dest) && DeleteFiles(source);
}

bool MovePath(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  // Only a move to another file system falls back to copy and delete; other rename errors are
  // final. The source is removed only after the copy was committed.
  if (errno != EXDEV) return false;
  return CopyFileOver(from, to) && ::unlink(from.c_str()) == 0;
}

bool ShellRenameFile(const std::string& oldPath, const std::string& newPath) {
  std::error_code ec;
  if (!fs::is_regular_file(oldPath, ec)) return false;
  return EnsureParentFolder(newPath) && MovePath(oldPath, newPath);
}

TDateTime GetFileDateTime(const std::string& fileName) {
  struct stat info {};
  // 0 stands for a file that is missing or cannot be examined.
  if (fileName.empty() || ::stat(fileName.c_str(), &info) != 0) return 0;
  const auto point =
      std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
  return ToDateTime(point);
}

std::int64_t FileSizeOf(const std::string& fileName) {
  struct stat info {};
  // A missing file, a folder and an empty file all give 0, so the size cannot tell whether the
  // file exists.
  if (fileName.empty() || ::stat(fileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::int64_t>(info.st_size);
}

std::string ExtractFileExt(const std::string& fileName) {
  // Searching for "/" as well keeps a dot in a folder name out: "a.b/c" has no extension.
  // "x.tar.gz" gives ".gz", and ".profile" is all extension.
  const size_t dot = fileName.find_last_of("./");
  if (dot == std::string::npos || fileName[dot] != '.') return {};
  return fileName.substr(dot);
}

std::string RemoveFileExt(const std::string& fileName) {
  return fileName.substr(0, fileName.size() - ExtractFileExt(fileName).size());
}

// The extension is sought anywhere in the name, so "a.jpg?v=2" counts too.
bool IsWebImageFile(const std::string& name) {
  for (const char* ext : {".jpg", ".jpeg", ".gif", ".png"})
    if (FindAsciiNoCase(name, ext) != std::string::npos) return true;
  return false;
}

// The folder is put before the name as it is, so it must end with "/". With suffix "_", a taken
// "pic_3.png" is cut to "pic_" and tried as "pic_1.png", "pic_2.png" and so on; a taken
// "my_pic.png" has no number there and becomes "my_pic_1.png".
std::string GetUniqueFileName(const std::string& folder, const std::string& fileName, const std::string& suffix) {
  const std::string ext = ExtractFileExt(fileName);
  std::string base = fileName.substr(0, fileName.size() - ext.size());
  if (suffix.empty() || base.find(suffix) == std::string::npos) {
    base += suffix;
  } else if (ParseInt(ExtractBetween(fileName, suffix, "."), 0) != 0) {
    // The name already carries a number after the suffix: count on from the suffix.
    base.resize(static_cast<size_t>(LastPosText(suffix, base) - 1) + suffix.size());
  } else {
    base += suffix;
  }
  if (!PathExists(folder + fileName)) return folder + fileName;
  for (long long n = 1;; ++n) {
    std::string candidate = folder + base + std::to_string(n) + ext;
    if (!PathExists(candidate)) return candidate;
  }
}

namespace {

// Walks the path from its root, listing a folder wherever a name is not
// found as written.
std::string LookUpPathNoCase(const std::string& path) {
  // The path as written wins, so folders are listed only when it does not exist.
  if (PathExists(path)) return path;
  if (path.empty()) return {};
  const fs::path wanted(path);
  std::string found = wanted.is_absolute() ? "/" : "";
  for (const fs::path& part : wanted.relative_path()) {
    const std::string name = part.string();
    if (name.empty()) continue;
    // For "/site/IMG/a.png" with "img" on the disk, "IMG" fails here, the listing of "/site/"
    // supplies "img", and "a.png" is then found as written.
    if (PathExists(found + name)) {
      found += name;
    } else {
      std::string match;
      for (const FolderEntry& entry : ListFolderEntries(found.empty() ? "." : found)) {
        if (SameTextAscii(entry.name, name)) {
          match = entry.name;
          break;
        }
      }
      // One part without a match makes the whole answer empty, never a partly found path.
      if (match.empty()) return {};
      found += match;
    }
    found += "/";
  }
  // Each part added a "/"; the last one goes unless the caller's path ended with one.
  found.pop_back();
  if (path.back() == '/') found += '/';
  return found;
}

}  // namespace

// A build's template folders are walked once per path (read_only_folders.h).
std::string FindPathNoCase(const std::string& path) { return RememberedPathNoCase(path, LookUpPathNoCase); }

}  // namespace vlm
