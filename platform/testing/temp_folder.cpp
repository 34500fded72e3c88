/*
 * Gives a test a folder of its own under the system's temporary directory, plus helpers that read,
 * patch, list and count files. The constructor stores path_ with a trailing "/", so the methods
 * name a file by joining strings, and the destructor restores owner permissions before it deletes
 * the tree. The free functions take whole paths and work outside a TempFolder too.
 */
#include "platform/testing/temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vlm::testing {

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "vlmtest-XXXXXX").string();
  // mkdtemp writes the unique name over the six X's, so it needs the string's own buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Make read-only folders removable again before deleting the tree.
  for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Runs before increment opens the folder, so one that was closed to its owner can still be
    // entered. Links are passed over because permissions would follow them to a folder that may
    // lie outside the tree.
    if (it->is_directory(ec) && !it->is_symlink(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  // The walk yields what is below path_ but not path_ itself.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& relative, const std::string& bytes) const {
  const fs::path target = path_ + relative;
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << bytes;
  return target.string();
}

std::string TempFolder::Read(const std::string& relative) const { return ReadFileBytes(path_ + relative); }

bool TempFolder::Exists(const std::string& relative) const {
  std::error_code ec;
  return fs::exists(path_ + relative, ec);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteIntoFileInPlace(const std::string& path, std::size_t offset, const std::string& bytes) {
  // Without O_CREAT or O_TRUNC a missing file fails and the bytes outside the written range stay.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool wrote =
      ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) == static_cast<ssize_t>(bytes.size());
  ::close(fd);
  // A file's time may not move within one clock tick; this one surely does.
  const timespec times[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
  return wrote && ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  if (!fs::exists(folder, ec)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(files.begin(), files.end());
  return files;
}

// Counts direct children only, so a subfolder adds one whatever it holds.
int EntryCount(const std::string& folder) {
  std::error_code ec;
  int n = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

std::string FixturePath(const std::string& fixturesDir, const std::string& name) { return fixturesDir + name; }

}  // namespace vlm::testing
