// A fresh folder for one test, removed with everything in it afterwards.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace vlm::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending with "/".
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

  // Writes a file below the folder (creating folders on the way); returns its path.
  std::string Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string path_;
};

// Reads a whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Writes `bytes` over the file's own from `offset` on, in place (same inode),
// as another program may, and gives the file a time long past; false when
// it cannot.
bool WriteIntoFileInPlace(const std::string& path, std::size_t offset, const std::string& bytes);
// Every file below a folder, relative, sorted; none when it does not exist.
std::vector<std::string> FilesBelow(const std::string& folder);
// Number of entries in a folder ("." and ".." not counted); 0 when missing.
int EntryCount(const std::string& folder);
// Path of a fixture of the running test program (VLM_FIXTURES_DIR + name).
std::string FixturePath(const std::string& fixturesDir, const std::string& name);

}  // namespace vlm::testing
