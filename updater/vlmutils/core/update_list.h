// The update chain's list formats: the update list the member service sends
// and the package lines that the installed list keeps.
//
// A package line is "name|version|size|", optionally followed by the SHA-256
// of the package in hexadecimal and "|". Size "-1" asks for no size check.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::update {

inline constexpr const char* kMainPackage = "vellomar.zip";
inline constexpr std::int64_t kAnySize = -1;

struct PackageLine {
  std::string line;  // as the list holds it
  std::string name;  // the package's file name
  std::string version;
  std::int64_t size = 0;  // 0 when empty or not a number: no file matches it
  std::string sha256;     // lower case; empty when the list gives none
};

PackageLine ParsePackageLine(const std::string& line);

// What the list's size and check value say of a downloaded file of
// `fileSize` bytes whose SHA-256 `digest()` gives (asked only when needed).
template <typename Digest>
bool MatchesPackage(const PackageLine& package, std::int64_t fileSize, Digest digest) {
  if (fileSize <= 0) return false;
  if (package.size != kAnySize && package.size != fileSize) return false;
  return package.sha256.empty() || digest() == package.sha256;
}

struct UpdateList {
  std::vector<std::string> packageLines;  // every line left, empty ones included
  std::string message;                    // between "[END_MESSAGE]" and "[END]", line breaks kept
};

// False when the text is empty, its first line is not "[URL]", or a block
// marker is left once the mirror block from "[URL]" to "[END]" and the
// message block from "[END_MESSAGE]" to "[END]" are taken out (a block cut
// short or given twice).
bool ReadUpdateList(const std::string& text, UpdateList& list);

// "[URL]", "[END]" or "[END_MESSAGE]" in any letter case, blanks around allowed.
bool IsBlockMarker(const std::string& line);

}  // namespace vlm::update
