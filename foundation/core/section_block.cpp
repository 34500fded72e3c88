/*
 * Reads and replaces named blocks of a text, each running from a "[name]" header to the next
 * "[END]". The readers all end in Between, which works on views and copies just the result.
 * Writing to a file loads the whole text, splices the block in memory and then writes everything
 * back.
 */
#include "foundation/core/section_block.h"

#include "foundation/core/atomic_file.h"
#include "foundation/core/text_file.h"
#include "foundation/core/text_search.h"
#include "foundation/core/text_trim.h"

namespace vlm {
namespace {

constexpr std::string_view kEnd = "[END]";

std::string Header(std::string_view name) {
  std::string header;
  header.reserve(name.size() + 2);
  header += '[';
  header += name;
  header += ']';
  return header;
}

size_t Find(std::string_view text, std::string_view needle, size_t from, bool ignoreCase) {
  return ignoreCase ? FindAsciiNoCase(text, needle, from) : text.find(needle, from);
}

// The text between startMark and the next "[END]", or the rest without one.
std::string Between(std::string_view text, std::string_view startMark, bool ignoreCase, bool doTrim) {
  // With the text "[A]x[END]" and the mark "[A]", start is 0, rest becomes "x[END]" and end is 1,
  // so the result is "x".
  const size_t start = Find(text, startMark, 0, ignoreCase);
  // A missing block gives the same empty text as an empty one, so callers cannot tell the two
  // apart.
  if (start == std::string_view::npos) return {};
  std::string_view rest = text.substr(start + startMark.size());
  const size_t end = Find(rest, kEnd, 0, ignoreCase);
  if (end != std::string_view::npos) rest = rest.substr(0, end);
  return std::string(doTrim ? TrimView(rest) : rest);
}

}  // namespace

std::string GetTextSection(std::string_view text, std::string_view name, bool doTrim) {
  return Between(text, Header(name), true, doTrim);
}

std::string GetTextSectionCS(std::string_view text, std::string_view name, bool doTrim) {
  return Between(text, Header(name), false, doTrim);
}

std::string ReadFileSection(const std::string& fileName, std::string_view name, bool doTrim) {
  return GetTextSection(LoadTextFile(fileName), name, doTrim);
}

std::string ReadFileSectionCS(const std::string& fileName, std::string_view name, bool doTrim) {
  return GetTextSectionCS(LoadTextFile(fileName), name, doTrim);
}

// Without the opening bracket the mark fits the tail of a header: the suffix "_en" finds
// "[menu_en]". The first match in the text is taken.
std::string ReadFileSectionBySuffix(const std::string& fileName, std::string_view suffix, bool doTrim) {
  return Between(LoadTextFile(fileName), std::string(suffix) + "]", true, doTrim);
}

std::string SetTextSection(std::string_view text, std::string_view name, std::string_view content) {
  const std::string header = Header(name);
  std::string result(text);
  if (text.find(header) == std::string_view::npos) {
    // The new block goes to the end on its own line: "x" with the name "A" and the content "1"
    // becomes "x", a line break and "[A]1[END]".
    result += "\r\n";
    result += header;
    result += content;
    result += kEnd;
    return result;
  }
  const size_t start = FindAsciiNoCase(text, header);
  const size_t contentStart = start + header.size();
  const size_t end = FindAsciiNoCase(text, kEnd, contentStart);
  // Without an end mark the extent of the old block is unknown, so the text goes back unchanged.
  if (end == std::string_view::npos) return result;
  // For "[A]x[END]" start is 0 and end is 4, so 4 + 5 - 0 = 9 characters go: header, content and
  // end mark together.
  result.replace(start, end + kEnd.size() - start, header + std::string(content) + std::string(kEnd));
  return result;
}

void WriteFileSection(const std::string& fileName, std::string_view name, std::string_view content) {
  WriteFileAtomic(fileName, WithCrLfLines(SetTextSection(LoadTextFile(fileName), name, content)));
}

}  // namespace vlm
