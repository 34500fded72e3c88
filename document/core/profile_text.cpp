/*
 * Reads and edits a sectioned key=value text while leaving whatever lies outside the edited
 * section as it was. The text itself is the only store: FindSection scans it anew for byte
 * offsets, which ReadSection, WriteSection and EraseSection then use. LoadProfile and SaveProfile
 * connect it to a file.
 */
#include "document/core/profile_text.h"

#include <filesystem>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::richdoc {
namespace {

// The line starting at `at` without its line end, and where the next begins.
std::string_view LineAt(const std::string& text, size_t at, size_t& next) {
  // The returned view points into `text` and is valid only until that changes. In "a=1\r\nb=2" the
  // first line ends at 3 and `next` is 5.
  size_t end = text.find_first_of("\r\n", at);
  if (end == std::string::npos) {
    next = text.size();
    return std::string_view(text).substr(at);
  }
  next = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  return std::string_view(text).substr(at, end - at);
}

bool IsHeader(std::string_view line) {
  const std::string_view trimmed = TrimView(line);
  return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

}  // namespace

ProfileText::ProfileText(std::string text) : text_(std::move(text)) {
  const size_t end = text_.find_first_of("\r\n");
  if (end != std::string::npos) lineEnd_ = text_.compare(end, 2, "\r\n") == 0 ? "\r\n" : text_.substr(end, 1);
}

// Offsets are in bytes and `end` is exclusive. In "[A]\nx=1\n\n[B]\n", section A has begin 0,
// bodyBegin 4 and end 8, so the blank line at 8 stays with B. Of several sections with the same
// name the first wins. `begin` and `bodyBegin` are set only on success.
bool ProfileText::FindSection(const std::string& section, size_t& begin, size_t& bodyBegin, size_t& end) const {
  const std::string wanted = "[" + section + "]";
  size_t at = 0, next = 0;
  bool inside = false;
  // Blank lines before the next header stay with that header.
  size_t contentEnd = 0;
  while (at < text_.size()) {
    const std::string_view line = LineAt(text_, at, next);
    if (IsHeader(line)) {
      if (inside) {
        end = contentEnd;
        return true;
      }
      if (SameTextAscii(TrimView(line), wanted)) {
        inside = true;
        begin = at;
        bodyBegin = next;
      }
    }
    if (!TrimView(line).empty()) contentEnd = next;
    at = next;
  }
  end = inside ? contentEnd : text_.size();
  return inside;
}

bool ProfileText::HasSection(const std::string& section) const {
  size_t begin, body, end;
  return FindSection(section, begin, body, end);
}

ProfileEntries ProfileText::ReadSection(const std::string& section) const {
  ProfileEntries entries;
  size_t begin, at, end, next = 0;
  if (!FindSection(section, begin, at, end)) return entries;
  for (; at < end; at = next) {
    const std::string_view line = LineAt(text_, at, next);
    const size_t equals = line.find('=');
    // Only the first "=" splits and nothing is trimmed: "a=b=c" gives key "a" and value "b=c".
    if (equals == std::string_view::npos) continue;
    entries.emplace_back(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
  }
  return entries;
}

std::vector<std::pair<std::string, ProfileEntries>> ProfileText::Sections() const {
  std::vector<std::pair<std::string, ProfileEntries>> sections;
  size_t at = 0, next = 0;
  for (; at < text_.size(); at = next) {
    const std::string_view line = LineAt(text_, at, next);
    if (IsHeader(line)) {
      const std::string_view header = TrimView(line);
      sections.emplace_back(std::string(header.substr(1, header.size() - 2)), ProfileEntries{});
      continue;
    }
    const size_t equals = line.find('=');
    // Entries before the first header belong to no section and are dropped.
    if (sections.empty() || equals == std::string_view::npos) continue;
    sections.back().second.emplace_back(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
  }
  return sections;
}

// Replaces the whole section, so lines in it without "=" do not survive unless the caller passes
// them as entries. Blank lines after it do.
void ProfileText::WriteSection(const std::string& section, const ProfileEntries& entries) {
  std::string block = "[" + section + "]" + lineEnd_;
  for (const auto& [key, value] : entries) block += key + "=" + value + lineEnd_;
  size_t begin, body, end;
  if (FindSection(section, begin, body, end)) {
    text_.replace(begin, end - begin, block);
    return;
  }
  // A last line without a line end would otherwise swallow the new header.
  if (!text_.empty() && text_.back() != '\n' && text_.back() != '\r') text_ += lineEnd_;
  text_ += block;
}

void ProfileText::EraseSection(const std::string& section) {
  size_t begin, body, end;
  if (FindSection(section, begin, body, end)) text_.erase(begin, end - begin);
}

ProfileText LoadProfile(const std::string& path) {
  // A file that does not exist yet reads as an empty profile, so callers can fill and save a new
  // one.
  if (!std::filesystem::exists(path)) return ProfileText();
  return ProfileText(LoadBinaryFile(path));
}

void SaveProfile(const std::string& path, const ProfileText& profile) { WriteFileAtomic(path, profile.text()); }

}  // namespace vlm::richdoc
