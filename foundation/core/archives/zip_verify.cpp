#include "foundation/core/archives/zip_verify.h"

#include "foundation/core/files/safe_path.h"

namespace vlm {

bool IsSafeArchiveEntry(const zip::EntryInfo& entry) {
  return !entry.isSymlink && !SafeEntryPath(entry.name).empty();
}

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
    const bool whole = reader->Read(e, "", [&](const char*, std::size_t size) {
      read += size;
      return true;
    }, &why);
    if (!whole || read != e.size) {
      *error = "the entry \"" + e.name + "\" of " + archive + " is damaged" + (why.empty() ? "" : ": " + why);
      return false;
    }
  }
  return true;
}

}  // namespace vlm
