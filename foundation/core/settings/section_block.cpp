/*
 * Finds, replaces and removes blocks of text that run from a header to "[END]". The text functions
 * work on a string and return a new one; the file functions load a file and hand its text on, and
 * WriteFileSection also saves the result. Searches ignore letter case except in the functions
 * ending in CS.
 */
#include "foundation/core/settings/section_block.h"

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

std::string Finish(std::string block, bool doTrim) { return doTrim ? Trim(block) : block; }

}  // namespace

std::string GetTextSection(std::string_view text, std::string_view name, bool doTrim) {
  return Finish(ExtractBetween(text, SectionHeader(name), kSectionEnd), doTrim);
}

std::string GetTextSectionCS(std::string_view text, std::string_view name, bool doTrim) {
  return Finish(ExtractBetweenCS(text, SectionHeader(name), kSectionEnd), doTrim);
}

std::string ReadFileSection(const std::string& fileName, std::string_view name, bool doTrim) {
  return GetTextSection(LoadTextFile(fileName), name, doTrim);
}

std::string ReadFileSectionCS(const std::string& fileName, std::string_view name, bool doTrim) {
  return GetTextSectionCS(LoadTextFile(fileName), name, doTrim);
}

std::string ReadFileSectionBySuffix(const std::string& fileName, std::string_view suffix, bool doTrim) {
  // Suffix plus "]" matches the end of a header, so "ton" finds "[Button]" without its full name
  // being known.
  return Finish(ExtractBetween(LoadTextFile(fileName), std::string(suffix) + "]", kSectionEnd), doTrim);
}

std::string SetTextSection(std::string_view text, std::string_view name, std::string_view content) {
  const std::string header = SectionHeader(name);
  std::string result(text);
  // Found without regard to case, as the readers find it: a block written in
  // another case is replaced, never doubled.
  const size_t start = FindAsciiNoCase(text, header);
  if (start == std::string_view::npos) {
    result += "\r\n";
    result += header;
    result += content;
    result += kSectionEnd;
    return result;
  }
  const size_t end = FindAsciiNoCase(text, kSectionEnd, start + header.size());
  // Without an end mark the block reaches to the end of the text, and everything after the header
  // is replaced.
  const size_t stop = end == std::string_view::npos ? text.size() : end + kSectionEnd.size();
  std::string block = header;
  block += content;
  block += kSectionEnd;
  result.replace(start, stop - start, block);
  return result;
}

std::string RemoveTextSection(std::string_view text, std::string_view name) {
  const std::string header = SectionHeader(name);
  size_t start = FindAsciiNoCase(text, header);
  if (start == std::string_view::npos) return std::string(text);
  const size_t end = FindAsciiNoCase(text, kSectionEnd, start + header.size());
  const size_t stop = end == std::string_view::npos ? text.size() : end + kSectionEnd.size();
  // The line break before the header goes too, undoing the one SetTextSection adds: "x" with a
  // block appended becomes "x" again. CRLF is tested first, since it also ends in "\n" and would
  // leave a stray "\r".
  if (text.substr(0, start).ends_with("\r\n"))
    start -= 2;
  else if (text.substr(0, start).ends_with("\n"))
    start -= 1;
  std::string result(text);
  result.erase(start, stop - start);
  return result;
}

void WriteFileSection(const std::string& fileName, std::string_view name, std::string_view content) {
  // The whole text passes through WithCrLfLines, not just the new block.
  WriteFileAtomic(fileName, WithCrLfLines(SetTextSection(LoadTextFile(fileName), name, content)));
}

}  // namespace vlm
