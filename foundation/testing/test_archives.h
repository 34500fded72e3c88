// Zip archives built entry by entry for tests, so names no zip tool would
// write ("../x", "/abs", links) can be tried.
#pragma once
#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

namespace vlm::testing {

struct TestEntry {
  std::string name;
  std::string content;
  unsigned mode = S_IFREG | 0644;  // S_IFLNK makes a symbolic link to `content`
};

inline bool BuildArchive(const std::string& path, const std::vector<TestEntry>& entries) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) return false;
  for (const TestEntry& e : entries) {
    zip_source_t* src = zip_source_buffer(z, e.content.data(), e.content.size(), 0);
    const zip_int64_t i = zip_file_add(z, e.name.c_str(), src, 0);
    if (i < 0) {
      zip_source_free(src);
      zip_discard(z);
      return false;
    }
    zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, e.mode << 16);
  }
  return zip_close(z) == 0;
}

}  // namespace vlm::testing
