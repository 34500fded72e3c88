// A profile file held as its text: "[section]" lines, each followed by
// "key=value" lines. Changing one section leaves every other byte alone.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vlm::richdoc {

using ProfileEntries = std::vector<std::pair<std::string, std::string>>;

class ProfileText {
 public:
  ProfileText() = default;
  explicit ProfileText(std::string text);

  const std::string& text() const { return text_; }

  // Section names compare without regard to ASCII case.
  bool HasSection(const std::string& section) const;
  // The section's "key=value" lines in order (other lines are skipped).
  ProfileEntries ReadSection(const std::string& section) const;
  // Every section with its "key=value" lines, in one pass over the text, for
  // readers that look up many sections of a large file.
  std::vector<std::pair<std::string, ProfileEntries>> Sections() const;
  // Replaces the section's lines in place, or appends the section.
  void WriteSection(const std::string& section, const ProfileEntries& entries);
  void EraseSection(const std::string& section);

 private:
  // Byte range of the section: its header line through the line before the next header.
  bool FindSection(const std::string& section, size_t& begin, size_t& bodyBegin, size_t& end) const;

  std::string text_;
  std::string lineEnd_ = "\r\n";  // a new file's; an existing file keeps its own
};

// Empty when the file is missing; throws FileError when it cannot be read.
ProfileText LoadProfile(const std::string& path);
// Replaces the file through a temporary; throws FileError.
void SaveProfile(const std::string& path, const ProfileText& profile);

}  // namespace vlm::richdoc
