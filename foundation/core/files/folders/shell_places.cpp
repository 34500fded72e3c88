/*
 * Deletes folders outright or by way of the desktop Trash, and finds the user's special folders
 * from environment variables and the XDG settings. A move to the Trash writes its record first,
 * under a name claimed exclusively, and then brings the contents in under the same name.
 * ShellDeleteFolder ignores what either way of deleting reports and judges by whether the path
 * still exists.
 */
#include "foundation/core/files/folders/shell_places.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/web/webtext_url.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // A variable set to an empty text counts as not set.
  return value && *value ? std::string(value) : fallback;
}

std::string Home() { return EnvOr("HOME", ""); }

std::string TrashFolder() { return IncludeTrailingSlash(EnvOr("XDG_DATA_HOME", Home() + "/.local/share")) + "Trash/"; }

// Percent-encodes a path for the Path= line of a trash record.
std::string EncodeTrashPath(const std::string& path) { return PercentEncode(path, "/-_.~"); }

std::string LocalTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// Claims a free name in the Trash by creating its record exclusively.
std::string ClaimTrashName(const std::string& trash, const std::string& name, const std::string& record) {
  // The plain name is tried first, then numbered ones: "notes", "notes.2", "notes.3" and so on up
  // to "notes.9999".
  for (int n = 1; n < 10000; ++n) {
    const std::string candidate = n == 1 ? name : name + "." + std::to_string(n);
    // Contents may lie in the Trash without a record, so the name must be free here as well as in
    // the info folder.
    if (PathExists(trash + "files/" + candidate)) continue;
    const std::string info = trash + "info/" + candidate + ".trashinfo";
    // O_EXCL makes the open fail when the record exists, so two programs cannot claim the same
    // name. Any other failure also moves on to the next number, and the empty result comes once
    // the numbers run out.
    const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) continue;
    // A short write counts as a failure: the incomplete record is removed, and the empty name
    // tells the caller to give up.
    const bool written = ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    ::close(fd);
    if (written) return candidate;
    ::unlink(info.c_str());
    return {};
  }
  return {};
}

// XDG_<KEY>_DIR from user-dirs.dirs, with a leading $HOME expanded.
std::string UserDir(const std::string& key, const std::string& fallbackName) {
  const std::string file = IncludeTrailingSlash(EnvOr("XDG_CONFIG_HOME", Home() + "/.config")) + "user-dirs.dirs";
  bool failed = false;
  for (const std::string& line : SplitTextLines(TryLoadTextFile(file, failed))) {
    const std::string prefix = "XDG_" + key + "_DIR=";
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    std::string value = line.substr(prefix.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With HOME set to /home/user, "$HOME/Files" becomes "/home/user/Files".
    if (value.compare(0, 5, "$HOME") == 0) value = Home() + value.substr(5);
    // A value that is not absolute is passed over and the search goes on; without a usable line
    // the fallback name under the home folder is taken.
    if (!value.empty() && value[0] == '/') return value;
  }
  return Home().empty() ? std::string() : Home() + "/" + fallbackName;
}

}  // namespace

bool MoveToTrash(const std::string& path) {
  std::error_code ec;
  // The trailing slash is dropped first because filename() of a path ending in "/" is empty, and
  // that name is needed for the Trash entry.
  const std::string absolute = fs::absolute(ExcludeTrailingSlash(path), ec).lexically_normal().string();
  if (ec || !PathExists(absolute)) return false;
  const std::string trash = TrashFolder();
  try {
    EnsureFolder(trash + "files");
    EnsureFolder(trash + "info");
  } catch (const std::exception&) {
    return false;
  }
  const std::string record =
      "[Trash Info]\nPath=" + EncodeTrashPath(absolute) + "\nDeletionDate=" + LocalTimestamp() + "\n";
  const std::string name = ClaimTrashName(trash, fs::path(absolute).filename().string(), record);
  if (name.empty()) return false;
  const std::string target = trash + "files/" + name;
  // Any failure of the rename leads on to the copy, not just a move between file systems.
  if (::rename(absolute.c_str(), target.c_str()) == 0) return true;
  // Another file system: copy (links as links), then delete the original.
  fs::copy(absolute, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (!ec) {
    DeleteFolder(absolute, true, true);
    if (!PathExists(absolute)) return true;
  }
  fs::remove_all(target, ec);
  ::unlink((trash + "info/" + name + ".trashinfo").c_str());
  return false;
}

bool ShellDeleteFolder(const std::string& folder, int flags) {
  const std::string path = ExcludeTrailingSlash(folder);
  if (path.empty()) return false;
  // A folder that is already missing raises no question and ends as true. Flags of 80 (16 + 64)
  // move the folder to the Trash without asking.
  if (PathExists(path) && !(flags & kShellNoConfirmation) &&
      !AskYesNo("Are you sure you want to delete the folder \"" + path + "\" and all its contents?"))
    return !PathExists(path);
  if (flags & kShellAllowUndo) {
    MoveToTrash(path);
  } else {
    DeleteFolder(path, true, true);
  }
  return !PathExists(path);
}

std::string GetSpecialFolderPath(int csidl) {
  switch (csidl) {
    case kCsidlDesktop:
    case kCsidlDesktopDirectory: return UserDir("DESKTOP", "Desktop");
    case kCsidlPersonal: return UserDir("DOCUMENTS", "Documents");
    default: return {};
  }
}

// Empty text stays empty here, so an unknown id does not turn into "/".
std::string GetSpecialFolderDir(int csidl) { return IncludeTrailingSlash(GetSpecialFolderPath(csidl)); }

int GetWindowsMajorVersion() { return 10; }

}  // namespace vlm
