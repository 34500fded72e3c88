/*
 * Chooses the program folder once and keeps it for later calls. The candidate is the folder named
 * by the environment or else the executable's own; if it cannot be written, a per-user folder
 * filled from it is used instead.
 */
#include "foundation/core/files/paths/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "foundation/core/files/folders/folder_writable.h"
#include "foundation/core/files/paths/paths.h"

namespace fs = std::filesystem;

namespace vlm {
namespace {

// The layout seeded into the per-user folder when the install is read-only.
constexpr const char* kLayoutFolders[] = {"data", "temp", "downloads", "webtemplates", "backup", "install", "presets"};
constexpr const char* kSeededMarker = ".seeded";

std::optional<std::string>& Cached() {
  static std::optional<std::string> folder;
  return folder;
}

std::string UserDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.local/share";
  }
  return IncludeTrailingSlash(base) + "vellomar/";
}

// Copies the install's layout once; files already there are kept.
void SeedOnce(const std::string& install, const std::string& target) {
  std::error_code ec;
  fs::create_directories(target, ec);
  // The marker decides, not the presence of the folders, so files the user deletes after seeding
  // do not come back at the next start.
  if (fs::exists(target + kSeededMarker, ec)) return;
  for (const char* name : kLayoutFolders) {
    const fs::path from = install + name;
    if (fs::is_directory(from, ec)) {
      fs::copy(from, target + name, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    } else {
      fs::create_directories(target + name, ec);
    }
  }
  // Written last, so a run broken off midway seeds again, and skip_existing then keeps what is
  // already there.
  std::FILE* marker = std::fopen((target + kSeededMarker).c_str(), "w");
  if (marker) std::fclose(marker);
}

}  // namespace

std::string ExecutableFolder() {
  std::error_code ec;
  // The kernel's link names the running program whatever the start command was; the working folder
  // stands in if the link cannot be read.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return IncludeTrailingSlash(fs::current_path(ec).string());
  return IncludeTrailingSlash(exe.parent_path().string());
}

const std::string& ProgramFolder() {
  auto& cached = Cached();
  if (!cached) {
    const char* home = std::getenv("VELLOMAR_HOME");
    std::string folder = (home && *home) ? IncludeTrailingSlash(ToSlashPath(home)) : ExecutableFolder();
    // This applies to a folder named by VELLOMAR_HOME too, which then becomes the source of the
    // seeding.
    if (!IsFolderWritable(folder)) {
      const std::string user = UserDataFolder();
      SeedOnce(folder, user);
      folder = user;
    }
    cached = folder;
  }
  return *cached;
}

std::string CompanionProgram(const std::string& name) {
  std::error_code ec;
  const std::string local = ProgramFolder() + name;
  if (fs::is_regular_file(local, ec)) return local;
  // Returned without a check, so the path may name no file.
  return ExecutableFolder() + name;
}

// References returned by ProgramFolder() before this call are no longer valid after it.
void ResetProgramFolder() { Cached().reset(); }

}  // namespace vlm
