#include "foundation/core/archives/zip_verify.h"

#include <filesystem>
#include <set>

#include "foundation/core/files/paths/safe_path.h"

namespace vlm {
namespace {

// Where an entry lands below the destination, with "." parts and doubled
// "/" folded away, so that "a/./b" and "a/b" are one path.
std::string LandingPath(const std::string& safePath) {
  std::string path = std::filesystem::path(safePath).lexically_normal().generic_string();
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

// Entries that verify one by one but cannot all be written: a file whose
// name ends in "." (a folder, never a file), or a file and a folder of one
// path ("a" beside "a/b"). Extraction would stop half-way on them. "" when none.
std::string UnwritableEntry(const std::vector<zip::EntryInfo>& entries) {
  std::set<std::string> folders;
  for (const zip::EntryInfo& e : entries) {
    const std::string safe = SafeEntryPath(e.name);
    if (!e.isDirectory && (safe == "." || safe.ends_with("/."))) return e.name;
    const std::string path = LandingPath(safe);
    if (e.isDirectory) folders.insert(path);
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
      folders.insert(path.substr(0, slash));
  }
  for (const zip::EntryInfo& e : entries)
    if (!e.isDirectory && folders.count(LandingPath(SafeEntryPath(e.name)))) return e.name;
  return "";
}

}  // namespace

bool IsSafeArchiveEntry(const zip::EntryInfo& entry) { return !entry.isSymlink && !SafeEntryPath(entry.name).empty(); }

bool VerifyZipArchive(const std::string& archive, std::string* error) {
  std::string why;
  auto reader = zip::ArchiveReader::Open(archive, &why);
  if (!reader) {
    *error = "cannot open the archive " + archive + ": " + why;
    return false;
  }
  for (const zip::EntryInfo& e : reader->entries()) {
    if (!IsSafeArchiveEntry(e)) {
      *error = "the archive " + archive + " holds the entry \"" + e.name + "\", which leads outside its folder";
      return false;
    }
    if (e.encrypted) {
      *error = "the archive " + archive + " holds the encrypted entry \"" + e.name + "\"";
      return false;
    }
    if (e.isDirectory) continue;
    std::uint64_t read = 0;
    const bool whole = reader->Read(
        e, "",
        [&](const char*, std::size_t size) {
          read += size;
          return true;
        },
        &why);
    if (!whole || read != e.size) {
      *error = "the entry \"" + e.name + "\" of " + archive + " is damaged" + (why.empty() ? "" : ": " + why);
      return false;
    }
  }
  if (const std::string clash = UnwritableEntry(reader->entries()); !clash.empty()) {
    *error = "the archive " + archive + " holds the entry \"" + clash +
             "\", which cannot be written beside its other entries (a file named \".\", or a file and a folder "
             "of one name)";
    return false;
  }
  return true;
}

}  // namespace vlm
